#include <atomic>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "game/meta/cache/CacheFile.h"
#include "support/core/TempDirectory.h"

using namespace GameMeta;
using namespace std::chrono_literals;

namespace {

// An offline commit's worker syncs the lines that wait beside the online list while the main thread may delete them,
// having taken them into the list. The sync opens the file that it found under the guard, so the delete waits for the
// open, and the sync neither fails nor opens what took the file's place.
TEST(CacheFileSync, ASyncOpensTheFileThatItFoundWhateverTheMainThreadDoesMeanwhile) {
    const TempDirectory folder;
    const CacheFile waiting(folder.Write("OnlineCache.list.waiting", "{}\n"), 100);
    std::optional<std::thread> mainThread;
    std::atomic<bool> isDeleted = false;
    File::SetInterceptor([&](FileOperation operation, const Path& path) {
        if (operation != FileOperation::Open || path != waiting.GetPath() || mainThread) return;
        mainThread.emplace([&] {
            waiting.Delete();
            isDeleted = true;
        });
        // Long enough for a delete that nothing holds back.
        for (const auto end = std::chrono::steady_clock::now() + 300ms;
             !isDeleted && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(1ms);
    });
    EXPECT_NO_THROW(waiting.Sync());
    File::SetInterceptor({});
    mainThread->join();
    EXPECT_FALSE(waiting.Exists());
}

}  // namespace
