#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "support/saves/GameRun.h"

using namespace std::chrono_literals;
using namespace testing;

namespace {

// A failed rename leaves the step that takes in the waiting lines unfinished, and the flush that begins in the same
// frame finishes it. The lines set aside while that flush runs must survive a kill at any later file operation, so no
// other thread than the one that sets them aside may delete them.
TEST(WaitingLines, ALineSetAsideDuringAFlushOutlivesAStepThatAFailureLeftUnfinished) {
    constexpr int EARNED = 1 + 4 + 16;
    std::mutex mutex;
    std::condition_variable released;
    bool isFirstFlushHeld = true;
    bool failsRename = false;
    /// The last line is set aside, so that from here on a kill must keep it.
    bool isLastListed = false;
    std::vector<std::string> workersSteps;
    std::list<TempDirectory> kills;

    const TempDirectory folder;
    {
        GameRun run(folder.GetPath());
        run.Start();
        const std::thread::id mainThread = std::this_thread::get_id();
        File::SetInterceptor([&](FileOperation operation, const Path& path) {
            std::unique_lock lock(mutex);
            const std::string name = path.filename().string();
            if (std::this_thread::get_id() != mainThread) {
                released.wait_for(lock, 10s, [&] { return !isFirstFlushHeld; });
                if (name.find(".waiting") != std::string::npos || name.find(".list.new") != std::string::npos) {
                    workersSteps.push_back(name);
                }
            } else if (failsRename && operation == FileOperation::Rename && name == "OfflineCache.list.new") {
                failsRename = false;
                throw IOException("The disk failed.");
            }
            if (isLastListed) {
                std::filesystem::copy(folder.GetPath(), kills.emplace_back().GetPath(),
                                      std::filesystem::copy_options::recursive);
            }
        });
        const auto update = [&](const std::function<void()>& change) {
            const std::scoped_lock lock(mutex);
            change();
            released.notify_all();
        };

        ASSERT_TRUE(GameRun::EarnUrgently(1));
        run.engine->Step();
        // While that flush is held, without waiting for it.
        ASSERT_TRUE(GameRun::EarnUrgently(4));
        Engine::FrameLoop::Step(EngineHarness::FRAME);
        ASSERT_TRUE(GameRun::Read("OfflineCache.list.waiting"));

        update([&] {
            isFirstFlushHeld = false;
            failsRename = true;
        });
        ASSERT_TRUE(run.engine->RunUntil([&] {
            const std::scoped_lock lock(mutex);
            return !failsRename;
        }));
        ASSERT_TRUE(GameRun::Earn(16));
        Engine::FrameLoop::Step(EngineHarness::FRAME);
        update([&] { isLastListed = true; });
        run.Settle();
        File::SetInterceptor({});

        EXPECT_EQ(GameRun::Earned(), EARNED);
        EXPECT_THAT(workersSteps, IsEmpty());
    }
    ASSERT_THAT(kills, Not(IsEmpty()));

    int step = 0;
    for (const TempDirectory& remains : kills) {
        SCOPED_TRACE("killed at step " + std::to_string(++step));
        GameRun run(remains.GetPath());
        run.Start();
        EXPECT_EQ(GameRun::Earned(), EARNED);
        EXPECT_THAT(run.log.Errors(), IsEmpty());
    }
}

}  // namespace
