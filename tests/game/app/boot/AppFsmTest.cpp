/*
 * Checks how the application's state machine runs its boot tasks one after another and undoes them
 * when it stops. Each task notes its run and its disposal in one shared list, so the order across
 * tasks can be compared directly. The fixture starts the app with the third task unfinished, and
 * each test then stops the app, fails that task or completes it.
 */
#include <gmock/gmock.h>

#include "game/app/boot/AppFsm.h"
#include "runtime/reflection/TypeOf.h"
#include "support/core/LogCapture.h"
#include "support/engine/EngineHarness.h"

using namespace Game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Notes its run as "+name" and its disposal as "-name".
struct NotingTask final : IBootTask {
    std::string name;
    std::vector<std::string>* notes = nullptr;
    TaskCompletionSource<> outcome;

    Task<> RunAsync(CancellationToken token) override {
        notes->push_back("+" + name);
        // Ends the run when the app cancels it, even though the outcome is never set.
        return WithCancellation(outcome.GetTask(), token);
    }
    void Dispose() override { notes->push_back("-" + name); }

    REFLECT(NotingTask, (IBootTask))
};

/// Two tasks have finished, the third is running and the fourth waits for it.
class StartUp : public testing::Test {
protected:
    StartUp() {
        TypeModule("Game").Add<NotingTask>("Game");
        Add("a").outcome.TrySetResult();
        Add("b").outcome.TrySetResult();
        // The list holds pointers, so this address stays good when another task is added.
        running = &Add("c");
        Add("d");
        app.StartApp(settings);
    }

    NotingTask& Add(std::string name) {
        auto task = std::make_unique<NotingTask>();
        task->name = std::move(name);
        task->notes = &notes;
        return static_cast<NotingTask&>(*settings.tasks.emplace_back(std::move(task)));
    }

    const LogCapture log;
    const EngineHarness engine;
    // Declared before the settings, so it outlives the tasks that write to it.
    std::vector<std::string> notes;
    AppRootState::Settings settings;
    AppFsm app;
    NotingTask* running = nullptr;
};

TEST_F(StartUp, StoppingUndoesTheFinishedTasksOnceAndLatestFirst) {
    app.StopApp();
    // The third task had started but not finished, so it is cancelled without being disposed, and
    // the fourth never runs.
    EXPECT_THAT(notes, ElementsAre("+a", "+b", "+c", "-b", "-a"));
    EXPECT_EQ(app.CurrentState(), AppStates::Deinitialized);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(StartUp, AFailedTaskEndsItAndLeavesTheOthersUntilShutdown) {
    running->outcome.TrySetException(std::make_exception_ptr(Exception("No disk.")));
    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("No disk.")));
    // A failure by itself disposes nothing; that waits for StopApp, which leaves out the failed
    // task.
    EXPECT_THAT(notes, ElementsAre("+a", "+b", "+c"));

    app.StopApp();
    EXPECT_THAT(notes, ElementsAre("+a", "+b", "+c", "-b", "-a"));
    EXPECT_EQ(app.CurrentState(), AppStates::Deinitialized);
}

TEST_F(StartUp, StoppingWhileTheGameWaitsForItsModelStillUndoesEveryTask) {
    running->outcome.TrySetResult();
    // Finishing the third task starts the fourth at once, without an engine frame in between, so
    // its run is already noted below.
    static_cast<NotingTask&>(*settings.tasks.back()).outcome.TrySetResult();
    ASSERT_THAT(notes, ElementsAre("+a", "+b", "+c", "+d"));

    app.StopApp();
    EXPECT_THAT(notes, ElementsAre("+a", "+b", "+c", "+d", "-d", "-c", "-b", "-a"));
    EXPECT_EQ(app.CurrentState(), AppStates::Deinitialized);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
