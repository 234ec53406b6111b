#include <atomic>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"
#include "game/meta/auth/AuthManager.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/RewardEvents.h"
#include "support/core/Patience.h"
#include "support/saves/GameRun.h"

using namespace GameMeta;
using namespace Ostrevan;
using namespace std::chrono_literals;
using namespace testing;

namespace {

/// Holds a worker of the sign-in where a case says, from then until the quit has begun, and then for as long as a
/// teardown that did not wait for it would take; tells whether the scenes went meanwhile.
struct HeldWorker {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> isAnswered = false;
    std::atomic<bool> isHeld = false;
    std::atomic<bool> isQuitting = false;
    std::atomic<bool> isTornDown = false;
    std::atomic<int> holdsPastTheTeardown = 0;

    /// Off the main thread, once the backend has answered.
    [[nodiscard]] bool IsToHold() const { return std::this_thread::get_id() != mainThread && isAnswered; }

    void Hold() {
        isHeld = true;
        for (const auto end = std::chrono::steady_clock::now() + PATIENCE;
             !isQuitting && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(1ms);
        for (const auto end = std::chrono::steady_clock::now() + 300ms;
             !isTornDown && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(1ms);
        if (isTornDown) ++holdsPastTheTeardown;
    }
};

/// What the scenes hold, which a worker may read.
struct SceneState final : Engine::Component {
    std::atomic<bool>* isTornDown = nullptr;
    void OnDestroy() override { *isTornDown = true; }
};

// The player quits while a worker of a sign-in reads and applies its answer: where an answer brings no model, as it
// applies the lines that it sent to the model of the last sync, and a day's opening made without a time reads the
// backend's clock; where one does, as the commit of that model sets aside what stands in the way of its staged tag. The
// quit lets the worker end before it tears anything down, the errors that the worker posted reach the log, and the
// next run counts what was played once.
TEST(Quit, AQuitWhileASignInsWorkerReadsAndAppliesItsAnswerWaitsForTheWorker) {
    const struct {
        const char* where;
        bool isAnsweredWithoutModel;
        const char* postedError;
    } cases[] = {
        {"the lines that it sent are applied", true, nullptr},
        {"the backend's model is committed", false, "OnlineCache.etag.new.tmp ] is no file that the game can use"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        TestBackend backend;
        backend.AnswerSignInsAsSyncs(c.isAnsweredWithoutModel);
        const TempDirectory folder;
        {
            GameRun run(folder.GetPath(), &backend);
            run.Start().SignIn();
            ASSERT_TRUE(GameRun::EarnUrgently(1));
            run.Settle();
        }
        const auto worker = std::make_shared<HeldWorker>();
        {
            GameRun run(folder.GetPath(), &backend);
            run.Start();
            ASSERT_TRUE(GameModelHandler::SendEvent(LogInEvent()));
            ASSERT_TRUE(GameRun::Earn(2));
            run.Settle();
            Engine::SceneObject::Create().AddComponent<SceneState>().isTornDown = &worker->isTornDown;
            Engine::Application::Quitting().Add([worker] { worker->isQuitting = true; });
            backend.SetTamper([worker](TestServer::Reply&) { worker->isAnswered = true; });
            if (c.isAnsweredWithoutModel) {
                DateTime::SetClock([worker, now = DateTime::UtcNow()] {
                    if (worker->IsToHold()) worker->Hold();
                    return now;
                });
            } else {
                std::filesystem::create_directory(folder / "cache" / "OnlineCache.etag.new.tmp");
                File::SetInterceptor([worker](FileOperation operation, const Path& path) {
                    if (operation == FileOperation::Rename && path.filename() == "OnlineCache.etag.new.tmp" &&
                        worker->IsToHold())
                        worker->Hold();
                });
            }
            AuthManager::InitializeAuthenticationAndAnonSignIn();
            // Frames go on while the worker runs; a step of the harness would wait for it.
            for (const auto end = std::chrono::steady_clock::now() + PATIENCE;
                 !worker->isHeld && std::chrono::steady_clock::now() < end;) {
                Engine::FrameLoop::Step(EngineHarness::FRAME);
                std::this_thread::sleep_for(1ms);
            }
            ASSERT_TRUE(worker->isHeld);
            run.engine.reset();
            DateTime::SetClock({});
            File::SetInterceptor({});

            EXPECT_TRUE(worker->isTornDown);
            EXPECT_EQ(worker->holdsPastTheTeardown, 0);
            if (c.postedError) {
                EXPECT_THAT(run.log.Errors(), ElementsAre(HasSubstr(c.postedError)));
            } else {
                EXPECT_THAT(run.log.Errors(), IsEmpty());
            }
        }

        GameRun run(folder.GetPath(), &backend);
        run.Start().SignIn();
        EXPECT_TRUE(run.handler->IsOnline());
        EXPECT_EQ(GameRun::Earned(), 3);
        EXPECT_EQ(GameRun::Earned(*backend.GetAccount().model), 3);
        EXPECT_THAT(run.log.Errors(), IsEmpty());
    }
}

}  // namespace
