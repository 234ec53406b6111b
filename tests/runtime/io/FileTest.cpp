#include <gtest/gtest.h>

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
