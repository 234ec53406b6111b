#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "game/meta/cache/CacheFile.h"
#include "runtime/core/Disposable.h"
#include "runtime/tasks/Scheduler.h"
#include "support/core/LogCapture.h"
#include "support/core/TempDirectory.h"

using namespace GameMeta;
using namespace std::chrono_literals;
using namespace testing;

namespace {

// Files named after different ones have guards of their own. A move from one to the other waits for an operation on
// the target, as every operation on it does, so that the moved file is not replaced by a write that began first.
TEST(CacheFile, AMoveWaitsForAnOperationOnItsTargetWhateverTheirNames) {
    const TempDirectory folder;
    const CacheFile source(folder / "a.new", 100);
    const CacheFile target(folder / "b", 100);
    source.WriteStored("moved");

    std::mutex mutex;
    std::condition_variable changed;
    bool isWriteUnderWay = false;
    bool isWriteOver = false;
    bool isWriteHeld = true;
    std::atomic<bool> isMoved = false;
    // The write is held for as long as the test holds it, however slow the machine: a hold that timed out would let
    // the move go first.
    File::SetInterceptor([&](FileOperation operation, const Path& path) {
        if (operation == FileOperation::Rename && path == source.GetPath()) isMoved = true;
        if (operation != FileOperation::Write) return;
        std::unique_lock lock(mutex);
        isWriteUnderWay = true;
        changed.notify_all();
        changed.wait(lock, [&] { return !isWriteHeld; });
    });
    std::thread write([&] {
        ScopeExit over([&] {
            const std::scoped_lock lock(mutex);
            isWriteOver = true;
            changed.notify_all();
        });
        target.WriteStored("written");
    });
    // The write is under way, and held there, before the move begins.
    bool isWriteHeldUnderWay = false;
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return isWriteUnderWay || isWriteOver; });
        isWriteHeldUnderWay = isWriteUnderWay;
    }
    if (!isWriteHeldUnderWay) {
        write.join();
        File::SetInterceptor({});
        FAIL() << "The write ended without writing.";
    }
    std::thread move([&] { source.MoveTo(target); });
    // However long this looks, a move that waits is never seen: only one that does not wait can be.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(isMoved);
    {
        const std::scoped_lock lock(mutex);
        isWriteHeld = false;
        changed.notify_all();
    }
    write.join();
    move.join();
    File::SetInterceptor({});

    EXPECT_EQ(target.ReadStored(), "moved");
    EXPECT_FALSE(source.Exists());
}

// A start reads no file past its bound, so no write leaves one: a text that would take the file past it is not
// written, not even in part, and the file keeps what it held. One that reaches the bound exactly is written.
TEST(CacheFile, AWriteThatWouldPassTheBoundWritesNothing) {
    constexpr size_t BOUND = 8;
    const struct {
        const char* name;
        std::string stored;
        std::function<void(const CacheFile&)> write;
        /// None where the write is refused, and the file then holds what it did.
        std::optional<std::string> written;
    } writes[] = {
        {"a whole text up to the bound", "kept", [](const CacheFile& file) { file.WriteStored("12345678"); },
         "12345678"},
        {"a whole text past the bound", "kept", [](const CacheFile& file) { file.WriteStored("123456789"); }, {}},
        {"lines after a length, up to the bound", "1234",
         [](const CacheFile& file) { file.WriteStoredAfter(4, "5678"); }, "12345678"},
        {"lines after a length, past the bound",
         "1234",
         [](const CacheFile& file) { file.WriteStoredAfter(4, "56789"); },
         {}},
        // What lies after the length would go, but it is not cut off either.
        {"lines after a shorter length, past the bound",
         "12345678",
         [](const CacheFile& file) { file.WriteStoredAfter(2, "3456789"); },
         {}},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.name);
        const TempDirectory folder;
        const CacheFile file(folder / "file", BOUND);
        file.WriteStored(write.stored);
        if (write.written) {
            write.write(file);
            EXPECT_EQ(file.ReadStored(), write.written);
        } else {
            EXPECT_THAT(
                [&] { write.write(file); },
                ThrowsMessage<IOException>(HasSubstr("It would hold more than the 8 bytes that a start reads")));
            EXPECT_EQ(file.ReadStored(), write.stored);
        }
    }
}

// The folder of the saves may go while the game runs. Whichever write comes first then makes it again, and the main
// thread hears of it once, so that the game writes all that it holds there. A sign-in's first write is a whole file,
// the version tag; the finish of an offline commit writes its folded lines after a length.
TEST(CacheFile, AWriteThatFindsItsFolderGoneMakesItAgain) {
    const std::pair<const char*, std::function<void(const CacheFile&)>> writes[] = {
        {"a whole text", [](const CacheFile& file) { file.WriteStored("line\n"); }},
        {"lines after a length", [](const CacheFile& file) { file.WriteStoredAfter(0, "line\n"); }},
        {"an append", [](const CacheFile& file) {
             size_t written = 0;
             file.Append(1, [](size_t) { return "line"; }, written);
         }}};
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        const TempDirectory folder;
        const CacheFile file(folder / "cache" / "file", 100);
        int madeAgain = 0;
        const Subscription subscription = CacheFile::FolderMadeAgain().Subscribe([&madeAgain] { ++madeAgain; });
        const LogCapture log;
        EXPECT_NO_THROW(write(file));
        Scheduler::Update();
        EXPECT_EQ(file.ReadStored(), "line\n");
        EXPECT_EQ(madeAgain, 1);
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("was gone, and is made again")));
    }
}

}  // namespace
