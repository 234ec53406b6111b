#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/core/Disposable.h"
#include "runtime/io/Stream.h"
#include "runtime/io/TextReader.h"
#include "runtime/io/TextWriter.h"
#include "runtime/tasks/Scheduler.h"
#include "support/core/Await.h"
#include "support/core/LogCapture.h"
#include "support/core/Patience.h"
#include "support/core/TempDirectory.h"

namespace {

/// What a step that must end at once says: the message of the `IOException` that it throws, or what it did instead.
/// It runs in a child process, which is killed once it has taken longer than any such step could, so that a step that
/// waits for a pipe's other end fails its test rather than hanging it; a read that never ends stops at 64 MiB.
std::string OutcomeOf(const std::function<void()>& step) {
    int ends[2];
    if (pipe(ends) != 0) return "no pipe to the child";
    const pid_t child = fork();
    if (child < 0) return "no child";
    if (child == 0) {
        close(ends[0]);
        File::SetInterceptor([reads = std::make_shared<int>()](FileOperation operation, const Path&) {
            constexpr int MAX_READS = 1024;
            if (operation == FileOperation::Read && ++*reads > MAX_READS) throw Exception("read on and on");
        });
        std::string said;
        try {
            step();
            said = "did not throw";
        } catch (const IOException& error) {
            said = error.Message();
        } catch (const std::exception& error) {
            said = std::string("threw another exception: ") + error.what();
        }
        std::ignore = write(ends[1], said.data(), said.size());
        _exit(0);
    }
    close(ends[1]);
    std::string said;
    const auto end = std::chrono::steady_clock::now() + PATIENCE;
    for (bool isOver = false; !isOver;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd reading{.fd = ends[0], .events = POLLIN};
        if (left.count() <= 0 || poll(&reading, 1, static_cast<int>(left.count())) == 0) {
            kill(child, SIGKILL);
            said = "still waiting after " + std::to_string(PATIENCE.count()) + " s";
            break;
        }
        char chunk[256];
        const ssize_t count = read(ends[0], chunk, sizeof chunk);
        isOver = count <= 0;
        if (count > 0) said.append(chunk, static_cast<size_t>(count));
    }
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return said;
}

/// Has this process heed the permissions of files and folders, as every process but the superuser's does.
void HeedPermissions() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct capabilities[2]{};
    if (syscall(SYS_capget, &header, capabilities) != 0) _exit(2);
    capabilities[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH) | (1U << CAP_FOWNER));
    if (syscall(SYS_capset, &header, capabilities) != 0) _exit(2);
}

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

/// What a folder holds, by path below it: the text of each file, and nothing for a folder.
std::map<std::string, std::string> Contents(const Path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::ifstream stream(entry.path());
        contents[std::filesystem::relative(entry.path(), folder).string()] =
            entry.is_directory() ? "" : (std::ostringstream() << stream.rdbuf()).str();
    }
    return contents;
}

// A test that looks at the files between steps, as a kill would find them, holds each step off by its run: every
// change that a step makes is made within it, also the deletion of what a failed replace left, and a step that its
// interceptor refused never runs.
TEST(File, EveryChangeThatAStepMakesIsMadeWithinItsRun) {
    const TempDirectory directory;
    std::map<std::string, std::string> lastRun = Contents(directory.GetPath());
    std::vector<std::string> changedOutside;
    int heard = 0;
    int runs = 0;
    const auto seeNoChange = [&](const std::string& where) {
        if (Contents(directory.GetPath()) != lastRun) changedOutside.push_back(where);
    };
    const auto watch = [&](std::optional<FileOperation> refused) {
        File::SetInterceptor(
            [&, refused](FileOperation operation, const Path& path) {
                ++heard;
                seeNoChange("before a step on " + path.filename().string());
                if (operation == refused) throw IOException("The disk refused.");
            },
            [&](const std::function<void()>& step) {
                ++runs;
                ScopeExit seen([&] { lastRun = Contents(directory.GetPath()); });
                step();
            });
    };
    const Path file = directory / "file";
    const Path folder = directory / "folder";

    watch({});
    File::WriteAllText(file, "1");
    File::AppendAllText(file, "2");
    EXPECT_EQ(File::ReadAllText(file), "12");
    File::ReplaceAtomically(file, "3");
    File::Sync(file);
    File::Truncate(file, 0);
    File::Rename(file, directory / "moved");
    File::Move(directory / "moved", file);
    File::Delete(file);
    File::CreateDirectory(folder / "inner");
    File::WriteAllText(folder / "inner" / "file", "4");
    File::DeleteDirectory(folder);
    seeNoChange("after the last step");
    EXPECT_GT(heard, 15);
    EXPECT_EQ(runs, heard);

    const auto expectLeftoverDeletedWithinARun = [&](const char* name, std::optional<FileOperation> refused,
                                                     int expectedRuns) {
        SCOPED_TRACE(name);
        watch(refused);
        heard = runs = 0;
        EXPECT_THROW(File::ReplaceAtomically(directory / name, "lost"), Exception);
        seeNoChange("after the failed replace");
        EXPECT_FALSE(File::IsTaken(directory / (std::string(name) + File::REPLACEMENT_SUFFIX)));
        EXPECT_EQ(runs, expectedRuns);
    };
    File::CreateDirectory(directory / "a folder");
    // Opened, written, synced, and not moved over the folder; then deleted.
    expectLeftoverDeletedWithinARun("a folder", {}, 5);
    // Opened, then refused its write; then deleted.
    expectLeftoverDeletedWithinARun("refused", FileOperation::Write, 2);
    File::SetInterceptor({});
    EXPECT_EQ(changedOutside, std::vector<std::string>());
}

/// Each kind of thing that can stand where a file should, and what opening it reports.
TEST(File, OpensOnlyARegularFileAndNeverWaitsForWhatStandsInItsPlace) {
    const TempDirectory directory;
    const Path pipe = directory / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", directory / "zeros");
    std::filesystem::create_symlink("/dev/null", directory / "null");
    File::CreateDirectory(directory / "folder");
    // A write through either would create a file wherever it leads.
    std::filesystem::create_symlink(directory / "gone", directory / "nowhere");
    std::filesystem::create_symlink("loop", directory / "loop");
    const std::pair<const char*, const char*> cases[] = {
        {"pipe", "Is a named pipe, not a file"},       {"zeros", "Is a character device, not a file"},
        {"null", "Is a character device, not a file"}, {"folder", "Is a directory"},
        {"nowhere", "Is a link that leads nowhere"},   {"loop", "Is a link that leads nowhere"}};
    for (const auto& [name, said] : cases) {
        const Path path = directory / name;
        const std::string expected = "Could not open [ " + path.string() + " ]: " + said;
        const std::function<void()> steps[] = {[&path] { std::ignore = File::ReadAllText(path); },
                                               [&path] { File::WriteAllText(path, "lost"); },
                                               [&path] { File::AppendAllText(path, "lost"); }};
        for (const auto& step : steps) EXPECT_EQ(OutcomeOf(step), expected) << name;
    }
    EXPECT_FALSE(File::IsTaken(directory / "gone"));
}

/// Moving a sound file onto a folder fails, and a message that named the file would send whoever acts on it there.
TEST(File, AFolderInTheWayOfAMoveIsWhatTheFailureNames) {
    const TempDirectory directory;
    const Path save = directory.Write("save", "progress");
    const Path folder = directory / "folder";
    File::CreateDirectory(folder / "in it");
    const std::function<void()> steps[] = {[&] { File::Rename(save, folder); },
                                           [&] { File::ReplaceAtomically(folder, "lost"); }};
    for (const auto& step : steps) {
        try {
            step();
            ADD_FAILURE() << "the folder was replaced";
        } catch (const InvalidFileException& error) {
            EXPECT_EQ(error.Message(), "Could not rename a file to [ " + folder.string() + " ]: Is a directory");
        }
    }
    EXPECT_EQ(File::ReadAllText(save), "progress");
    EXPECT_FALSE(File::IsTaken(directory / "folder.tmp"));
}

/// A write's refusal is told by the system's own number, and what stands in the way is found on the disk: a file where
/// a folder of the path should be, however deep, or a link to one, named by the link's own path.
TEST(File, TellsWhyAWriteWasRefusedAndWhatStandsInItsWay) {
    const TempDirectory directory;
    const Path saves = directory / "saves";
    File::CreateDirectory(directory / "real");
    directory.Write("file", "");
    std::filesystem::create_directory_symlink(directory / "real", directory / "linked");
    std::filesystem::create_symlink(directory / "file", directory / "pointer");
    std::filesystem::create_symlink(directory / "gone", directory / "nowhere");
    const auto refusalOf = [](const std::function<void()>& write) {
        try {
            write();
        } catch (...) {
            return File::RefusalOf(std::current_exception());
        }
        return WriteRefusal{.where = "went through"};
    };
    using Cause = WriteRefusal::Cause;
    const struct {
        std::function<void()> write;
        WriteRefusal refusal;
        const char* what;
    } cases[] = {
        {[&] { File::CreateDirectory(directory / "file"); }, {Cause::InTheWay, directory / "file"}, "at the folder"},
        {[&] { File::WriteAllText(directory / "file" / "deep" / "save", ""); },
         {Cause::InTheWay, directory / "file"},
         "above it"},
        {[&] { File::WriteAllText(directory / "linked" / "save", ""); },
         {Cause::Unknown, "went through"},
         "a link to a folder"},
        {[&] { File::WriteAllText(directory / "pointer" / "save", ""); },
         {Cause::InTheWay, directory / "pointer"},
         "a link to a file"},
        {[&] { File::Rename(directory / "file", directory / "real"); },
         {Cause::InTheWay, directory / "real"},
         "a folder at the file"},
        {[&] { File::CreateDirectory(directory / "nowhere"); },
         {Cause::InTheWay, directory / "nowhere"},
         "a link that leads nowhere at the folder"},
        {[&] { File::WriteAllText(directory / "nowhere" / "deep" / "save", ""); },
         {Cause::InTheWay, directory / "nowhere"},
         "a link that leads nowhere above it"},
        {[&] { File::WriteAllText(directory / "missing" / "save", ""); }, {}, "a folder that is not there"},
        {[&] { throw IOException("Could not write: No space left on device", ENOSPC, (saves / "list").string()); },
         {Cause::NoSpace, {}},
         "full"},
        {[&] { throw IOException("Could not write: Disk quota exceeded", EDQUOT, (saves / "list").string()); },
         {Cause::NoSpace, {}},
         "past the user's share"},
        {[&] { throw IOException("Could not write: Read-only file system", EROFS, (saves / "list").string()); },
         {Cause::NotPermitted, saves},
         "read-only"},
        {[&] { throw IOException("Could not write: No space left on device"); }, {}, "no number, whatever it says"},
        {[&] { throw Exception("No space left on device"); }, {}, "no file's failure"},
    };
    for (const auto& c : cases) {
        const WriteRefusal refusal = refusalOf(c.write);
        EXPECT_EQ(refusal.cause, c.refusal.cause) << c.what;
        EXPECT_EQ(refusal.where, c.refusal.where) << c.what;
    }
}

/// A save that may not be read is the file's to change, where a write that may not be made is its folder's. The steps
/// run in a child that heeds the permissions, which a test run by the superuser would not.
TEST(File, ARefusedReadNamesTheFileWhereARefusedWriteNamesItsFolder) {
    const TempDirectory directory;
    const Path saves = directory / "saves";
    const Path save = directory.Write("saves/save", "progress");
    using Cause = WriteRefusal::Cause;
    const auto refusedAs = [](const std::function<void()>& step, const WriteRefusal& expected) {
        HeedPermissions();
        try {
            step();
        } catch (...) {
            const WriteRefusal refusal = File::RefusalOf(std::current_exception());
            std::fprintf(stderr, "cause %d at [ %s ]", static_cast<int>(refusal.cause), refusal.where.c_str());
            _exit(refusal == expected ? 0 : 1);
        }
        _exit(3);
    };
    std::filesystem::permissions(save, std::filesystem::perms::none);
    EXPECT_EXIT(refusedAs([&] { std::ignore = File::ReadAllText(save); }, {Cause::NotReadable, save}),
                testing::ExitedWithCode(0), "");
    EXPECT_EXIT(refusedAs([&] { std::ignore = FileStream(save, FileMode::Read); }, {Cause::NotReadable, save}),
                testing::ExitedWithCode(0), "");
    std::filesystem::permissions(saves, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EXIT(refusedAs([&] { File::WriteAllText(saves / "other", ""); }, {Cause::NotPermitted, saves}),
                testing::ExitedWithCode(0), "");
    std::filesystem::permissions(saves, std::filesystem::perms::owner_all);
}

/// Left there, what stands in the replacement's place would stop every write of the file, and a link would have the
/// write go where it leads. It is set aside, never through a link, the copy set aside before it moves on, and the log
/// names it.
TEST(File, AnAtomicReplaceSetsAsideWhatStandsInItsReplacementsPlace) {
    const TempDirectory directory;
    const Path save = directory.Write("save", "progress");
    const Path replacement = directory / "save.tmp";
    const Path other = directory.Write("other", "not the save's");
    const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
        {"a folder", [&] { File::CreateDirectory(replacement / "in it"); }, "Is a directory"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(replacement.c_str(), 0644), 0); }, "Is a named pipe, not a file"},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/null", replacement); },
         Detail::LINK_IN_PLACE_OF_OWN_FILE},
        {"a link that leads nowhere", [&] { std::filesystem::create_symlink(directory / "gone", replacement); },
         Detail::LINK_IN_PLACE_OF_OWN_FILE},
        {"a link to another file", [&] { std::filesystem::create_symlink(other, replacement); },
         Detail::LINK_IN_PLACE_OF_OWN_FILE},
    };
    std::optional<std::filesystem::file_type> keptBefore;
    for (const auto& [what, make, reason] : cases) {
        SCOPED_TRACE(what);
        make();
        const auto kind = std::filesystem::symlink_status(replacement).type();
        const LogCapture log;
        File::ReplaceAtomically(save, what);
        Scheduler::Update();

        EXPECT_EQ(File::ReadAllText(save), what);
        EXPECT_FALSE(File::IsTaken(replacement));
        EXPECT_EQ(std::filesystem::symlink_status(directory / "save.tmp.bad").type(), kind);
        if (keptBefore) EXPECT_EQ(std::filesystem::symlink_status(directory / "save.tmp.bad.1").type(), *keptBefore);
        EXPECT_EQ(File::ReadAllText(other), "not the save's");
        EXPECT_FALSE(File::IsTaken(directory / "gone"));
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::AllOf(
                                      testing::HasSubstr(replacement.string() + " ] is no file"),
                                      testing::HasSubstr("kept as [ save.tmp.bad ]"), testing::HasSubstr(reason))));
        keptBefore = kind;
    }
}

/// A link is never the copy that it leads to: the file there is not the game's, and may change or go. So a link at the
/// replacement's place to a file that holds what the newest copy holds pushes that copy on, as any other link does, and
/// a copy to be kept where the newest one is a link to a file that holds the same is written all the same.
TEST(File, ALinkIsNeverTakenForTheCopyThatItLeadsTo) {
    const struct {
        const char* what;
        /// The file whose copies these are.
        const char* path;
        bool isNewestALink;
        std::function<void(const Path&)> keep;
    } cases[] = {
        {"a link at the replacement's place", "save.tmp", false,
         [](const Path& directory) { File::ReplaceAtomically(directory / "save", "new"); }},
        {"a newest copy that is a link", "model", true,
         [](const Path& directory) { std::ignore = File::KeepCopy(directory / "model", SIZE_MAX, "damaged"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDirectory directory;
        const Path path = directory / c.path;
        const Path newest = Path(path).concat(File::DAMAGED_SUFFIX);
        const Path other = directory.Write("other", "damaged");
        if (c.isNewestALink) {
            std::filesystem::create_symlink(other, newest);
        } else {
            directory.Write(newest.filename(), "damaged");
            std::filesystem::create_symlink(other, path);
        }
        const LogCapture log;
        c.keep(directory.GetPath());
        Scheduler::Update();

        const Path earlier = Path(newest).concat(".1");
        const auto held = [](const Path& copy) { return File::Exists(copy) ? File::ReadAllText(copy) : "nothing"; };
        EXPECT_EQ(std::filesystem::is_symlink(newest), !c.isNewestALink);
        EXPECT_EQ(std::filesystem::is_symlink(earlier), c.isNewestALink);
        EXPECT_EQ(held(newest), "damaged");
        EXPECT_EQ(held(earlier), "damaged");
        EXPECT_EQ(held(other), "damaged");
    }
}

TEST(File, TellsWhatStandsWhereNoFileOfABoundCouldBeReadOrWritten) {
    const TempDirectory directory;
    const Path file = directory.Write("file", "12345");
    File::CreateDirectory(directory / "folder");
    std::filesystem::create_symlink(file, directory / "to a file");
    std::filesystem::create_symlink(directory / "folder", directory / "to a folder");
    std::filesystem::create_symlink(directory / "gone", directory / "nowhere");
    ASSERT_EQ(mkfifo((directory / "pipe").c_str(), 0644), 0);
    const std::tuple<const char*, size_t, std::optional<std::string>> cases[] = {
        {"absent", 5, std::nullopt},
        {"file", 5, std::nullopt},
        {"to a file", 5, std::nullopt},
        {"file", 4, "It holds more than the 4 bytes that such a file can hold"},
        {"to a file", 4, "It holds more than the 4 bytes that such a file can hold"},
        {"folder", 5, "Is a directory"},
        {"to a folder", 5, "Is a directory"},
        {"nowhere", 5, "Is a link that leads nowhere"},
        {"pipe", 5, "Is a named pipe, not a file"},
    };
    for (const auto& [name, maxLength, obstruction] : cases) {
        EXPECT_EQ(File::Obstruction(directory / name, maxLength), obstruction) << name;
    }
}

/// A check of the path before the open would pass a file that is then replaced by a pipe, and the open would wait.
TEST(File, JudgesWhatItOpenedNotWhatThePathNamedBefore) {
    const TempDirectory directory;
    const Path path = directory.Write("save", "progress");
    EXPECT_EQ(OutcomeOf([&path] {
                  File::SetInterceptor([&path](FileOperation operation, const Path&) {
                      if (operation != FileOperation::Open) return;
                      std::filesystem::remove(path);
                      if (mkfifo(path.c_str(), 0644) != 0) throw Exception("No pipe could be made.");
                  });
                  std::ignore = File::ReadAllText(path);
              }),
              "Could not open [ " + path.string() + " ]: Is a named pipe, not a file");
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
