#include <functional>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "runtime/io/TextReader.h"
#include "runtime/io/TextWriter.h"
#include "support/core/Await.h"
#include "support/core/TempDirectory.h"

namespace {

TEST(File, AnAtomicReplaceThatFailsAtAnyStepLeavesTheOldFileAlone) {
    const TempDirectory directory;
    const Path path = directory.Write("save", "old");
    for (const auto failing : {FileOperation::Open, FileOperation::Write, FileOperation::Sync, FileOperation::Rename}) {
        File::SetInterceptor([failing](FileOperation operation, const Path&) {
            if (operation == failing) throw IOException("disk full");
        });
        EXPECT_THROW(File::ReplaceAtomically(path, "new"), IOException);
        File::SetInterceptor({});
        EXPECT_EQ(File::ReadAllText(path), "old");
        EXPECT_FALSE(File::Exists(directory / "save.tmp"));
    }
    File::ReplaceAtomically(path, "new");
    EXPECT_EQ(File::ReadAllText(path), "new");
    EXPECT_THROW(std::ignore = File::ReadAllText(directory / "absent"), IOException);
}

/// Each kind of thing that can stand where a file should, and what opening it reports.
TEST(File, OpensOnlyARegularFileAndNeverWaitsForWhatStandsInItsPlace) {
    const TempDirectory directory;
    const Path pipe = directory / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", directory / "zeros");
    std::filesystem::create_symlink("/dev/null", directory / "null");
    File::CreateDirectory(directory / "folder");
    const std::pair<const char*, const char*> cases[] = {{"pipe", "Is a named pipe, not a file"},
                                                         {"zeros", "Is a character device, not a file"},
                                                         {"null", "Is a character device, not a file"},
                                                         {"folder", "Is a directory"}};
    for (const auto& [name, said] : cases) {
        const Path path = directory / name;
        const std::string expected = "Could not open [ " + path.string() + " ]: " + said;
        const std::function<void()> steps[] = {[&path] { std::ignore = File::ReadAllText(path); },
                                               [&path] { File::WriteAllText(path, "lost"); },
                                               [&path] { File::AppendAllText(path, "lost"); }};
        for (const auto& step : steps) {
            try {
                step();
                ADD_FAILURE() << name << " was opened";
            } catch (const IOException& error) {
                EXPECT_EQ(error.Message(), expected);
            }
        }
    }
}

/// A check of the path before the open would pass a file that is then replaced by a pipe, and the open would wait.
TEST(File, JudgesWhatItOpenedNotWhatThePathNamedBefore) {
    const TempDirectory directory;
    const Path path = directory.Write("save", "progress");
    File::SetInterceptor([&path](FileOperation operation, const Path&) {
        if (operation != FileOperation::Open) return;
        std::filesystem::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    });
    EXPECT_THROW(std::ignore = File::ReadAllText(path), InvalidFileException);
    File::SetInterceptor({});
}

TEST(File, ReadsNoMoreThanItsBoundAlsoOfAFileThatGrowsWhileItIsRead) {
    const TempDirectory directory;
    const Path path = directory.Write("save", "12345");
    EXPECT_EQ(File::ReadAllText(path, 5), "12345");
    EXPECT_THROW(std::ignore = File::ReadAllText(path, 4), InvalidFileException);

    File::Truncate(path, int64_t{1} << 30);
    try {
        std::ignore = File::ReadAllBytes(path, 1000);
        ADD_FAILURE() << "a gibibyte was read";
    } catch (const InvalidFileException& error) {
        EXPECT_EQ(error.Message(), "Could not read [ " + path.string() +
                                       " ]: It holds more than the 1000 bytes that such a file can hold");
    }

    // It had 5 bytes when its length was taken, and a megabyte when it was read.
    File::Truncate(path, 5);
    bool hasGrown = false;
    File::SetInterceptor([&](FileOperation operation, const Path&) {
        if (operation == FileOperation::Read && !std::exchange(hasGrown, true)) File::Truncate(path, 1 << 20);
    });
    EXPECT_THROW(std::ignore = File::ReadAllBytes(path, 1000), InvalidFileException);
    File::SetInterceptor({});
}

TEST(FileLock, HasOneHolderAtATime) {
    const TempDirectory directory;
    auto lock = FileLock::TryAcquire(directory / "lock");
    ASSERT_TRUE(lock);
    EXPECT_FALSE(FileLock::TryAcquire(directory / "lock"));
    lock.reset();
    EXPECT_TRUE(FileLock::TryAcquire(directory / "lock"));
}

TEST(TextReader, DropsTheByteOrderMarkAndKnowsEveryLineEnd) {
    const TempDirectory directory;
    const Path path = directory.Write("lines", "\xEF\xBB\xBFone\r\ntwo\r\r");
    Await(TextWriter(std::make_shared<FileStream>(path, FileMode::Append)).WriteLineAsync("four"));

    TextReader reader(std::make_shared<FileStream>(path, FileMode::Read));
    for (const char* line : {"one", "two", "", "four"}) EXPECT_EQ(Await(reader.ReadLineAsync()), line);
    EXPECT_EQ(reader.Peek(), -1);
    reader.Close();
    EXPECT_THROW(std::ignore = reader.ReadLine(), ObjectDisposedException);
}

}  // namespace
