#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "game/meta/cache/CacheFile.h"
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
    bool isWriteHeld = true;
    std::atomic<bool> isMoved = false;
    File::SetInterceptor([&](FileOperation operation, const Path& path) {
        if (operation == FileOperation::Rename && path == source.GetPath()) isMoved = true;
        if (operation != FileOperation::Write) return;
        std::unique_lock lock(mutex);
        isWriteUnderWay = true;
        changed.notify_all();
        changed.wait_for(lock, 10s, [&] { return !isWriteHeld; });
    });
    std::thread write([&] { target.WriteStored("written"); });
    // The write is under way, and held there, before the move begins.
    {
        std::unique_lock lock(mutex);
        EXPECT_TRUE(changed.wait_for(lock, 10s, [&] { return isWriteUnderWay; }));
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

}  // namespace
