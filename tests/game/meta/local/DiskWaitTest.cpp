#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "game/meta/auth/AuthManager.h"
#include "game/meta/cache/SyncGuard.h"
#include "runtime/tasks/Scheduler.h"
#include "support/saves/GameRun.h"

using namespace testing;

namespace {

/// The operations on the files of the saves, the device's identifier and the preferences that the main thread ran and
/// that wait for the disk itself: a sync, and a rename, which syncs its folder, but for that of the waiting lines as
/// they begin to join a list, which does not.
class MainThreadWaits {
public:
    MainThreadWaits() {
        File::SetInterceptor([this](FileOperation operation, const Path& path) {
            const Path folder = path.parent_path();
            if (std::this_thread::get_id() != _mainThread || (folder != _dataFolder && folder != _dataFolder / "cache"))
                return;
            const std::string name = path.filename().string();
            const bool isWaitingJoining = operation == FileOperation::Rename && name.ends_with(".list.waiting");
            if (operation != FileOperation::Sync && (operation != FileOperation::Rename || isWaitingJoining)) return;
            const std::scoped_lock lock(_mutex);
            _all.push_back(fmt::format("{} {}", operation == FileOperation::Sync ? "sync of" : "rename of", name));
        });
    }
    MainThreadWaits(const MainThreadWaits&) = delete;
    ~MainThreadWaits() { File::SetInterceptor({}); }

    [[nodiscard]] std::vector<std::string> All() const {
        const std::scoped_lock lock(_mutex);
        return _all;
    }

private:
    const std::thread::id _mainThread = std::this_thread::get_id();
    const Path _dataFolder = Engine::Application::DataFolder();
    mutable std::mutex _mutex;
    std::vector<std::string> _all;
};

// A phone's storage may take far longer than a frame to sync, so a frame that waits for one stalls. The minute begins
// with a start that replays and commits a line, on a device that has synced, or on one whose first sign-in it holds,
// which makes the device's identifier. The player moves a panel now and then, which saves the preferences, and the
// window loses and regains the focus, which saves them as the host does.
TEST(DiskWait, NoFrameWaitsForASyncOrARename) {
    constexpr int FRAMES_PER_SECOND = 45;
    constexpr int FRAMES = 60 * FRAMES_PER_SECOND;
    constexpr int SIGN_IN_FRAME = 20 * FRAMES_PER_SECOND;
    for (const bool hasSynced : {true, false}) {
        SCOPED_TRACE(hasSynced ? "a device that has synced" : "a first sign-in");
        TestBackend backend;
        const TempDirectory folder;
        {
            GameRun run(folder.GetPath(), &backend);
            run.Start();
            if (hasSynced) run.SignIn();
            ASSERT_TRUE(GameRun::EarnUrgently(1));
            run.Settle();
            ASSERT_TRUE(GameRun::Earn(2));
            run.Settle();
        }
        GameRun run(folder.GetPath(), &backend);
        const MainThreadWaits waits;
        run.Start();
        bool isSignedIn = false;
        const Subscription signedIn = GameMeta::AuthManager::ANON_SIGN_IN_EVENT().SubscribeScoped(
            [&isSignedIn](const GameMeta::AuthInfo&) { isSignedIn = true; });
        const Subscription focusSaves =
            Engine::Application::FocusChanged().Subscribe([](bool) { Engine::Preferences::Save(); });
        int moves = 0;
        // A coin a frame and an urgent one a second, each flushed at once, offline and then, after the sign-in,
        // online: many come while a flush or a sign-in holds the saves, so their lines go beside the lists and then
        // join them.
        for (int frame = 0; frame < FRAMES; ++frame) {
            if (frame == SIGN_IN_FRAME) GameMeta::AuthManager::InitializeAuthenticationAndAnonSignIn();
            ASSERT_TRUE(frame % FRAMES_PER_SECOND == 0 ? GameRun::EarnUrgently(1) : GameRun::Earn(1));
            if (frame % FRAMES_PER_SECOND == 1) {
                Engine::Preferences::SetInt("panel.x", ++moves);
                Engine::Preferences::Save();
            }
            if (frame % (5 * FRAMES_PER_SECOND) == 2) {
                Engine::Preferences::SetInt("panel.y", moves);
                Engine::Application::ReportFocus(false);
                Engine::Application::ReportFocus(true);
            }
            run.engine->Step(1.f / FRAMES_PER_SECOND);
            // Time for the workers, as a frame's length gives them.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Sends the last batch.
        ASSERT_TRUE(GameRun::EarnUrgently(1));
        run.Settle();

        EXPECT_TRUE(isSignedIn);
        EXPECT_TRUE(run.handler->IsOnline());
        // A first sign-in takes the backend's model in place of the device's, and carries what this run played.
        const int all = (hasSynced ? 1 + 2 : 0) + FRAMES + 1;
        EXPECT_EQ(GameRun::Earned(), all);
        EXPECT_EQ(GameRun::Earned(*backend.GetAccount().model), all);
        EXPECT_THAT(waits.All(), IsEmpty());
        EXPECT_THAT(run.log.Errors(), IsEmpty());
        Scheduler::WaitForBackgroundWork();
        const Json preferences = Json::Parse(File::ReadAllText(folder / "preferences.json"));
        const Json& moved = Require(preferences.Find("panel.x"), "the panel's place");
        EXPECT_EQ(Require(moved.Find("int"), "its kind").AsInteger(), moves);
    }
}

}  // namespace
