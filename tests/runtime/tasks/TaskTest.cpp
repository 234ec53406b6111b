#include <gmock/gmock.h>

#include "runtime/core/Disposable.h"
#include "runtime/tasks/Scheduler.h"
#include "runtime/tasks/TaskScope.h"
#include "support/core/Await.h"
#include "support/core/LogCapture.h"

using testing::ElementsAre;

namespace {

Task<int> Doubled(Task<int> input) {
    co_return 2 * co_await input;
}

Task<> FailNextFrame(std::string message) {
    co_await NextFrame();
    throw Exception(message);
}

/// Posts itself again each time that it is made, as a call must not.
void PostForEver(int* made) {
    ++*made;
    Scheduler::Post([made] { PostForEver(made); });
}

/// Counts itself made and posts the next of the `left` calls of a chain, so that each round of the quit makes one.
void PostChain(int left, int* made) {
    ++*made;
    if (left > 1) Scheduler::Post([left, made] { PostChain(left - 1, made); });
}

/// Counts frames through a nested task, so that stopping it has to reach a child.
struct Counter {
    Task<> CountOne() {
        co_await NextFrame();
        ++count;
    }

    Task<> CountForever(int* unwound) {
        const ScopeExit onExit([unwound] { ++*unwound; });
        while (true) co_await CountOne();
    }

    static Task<> DestroyOwner(std::unique_ptr<Counter>* owner, bool* wentOn) {
        co_await NextFrame();
        owner->reset();
        co_await TaskFromResult(1);
        *wentOn = true;
    }

    int count = 0;
    TaskScope tasks;
};

TEST(Task, ResumesEveryWaiterInsideTheFirstOutcome) {
    const TaskCompletionSource<int> source;
    const Task<int> first = Doubled(source.GetTask());
    const Task<int> second = Doubled(first);
    const Task<int> third = Doubled(first);
    EXPECT_THROW(second.Result(), InvalidOperationException);

    EXPECT_TRUE(source.TrySetResult(3));
    EXPECT_FALSE(source.TrySetCancelled());
    EXPECT_EQ(second.Result(), 12);
    EXPECT_EQ(third.Result(), 12);
}

TEST(Task, StopsWhenItsOwnerDiesAndItsWaiterSeesItCancelled) {
    int unwound = 0;
    auto counter = std::make_unique<Counter>();
    const Task<bool> outsider = SuppressCancellation(counter->tasks.Bind(counter->CountForever(&unwound)));
    Scheduler::Update();
    EXPECT_EQ(counter->count, 1);

    counter.reset();
    EXPECT_EQ(unwound, 1);
    EXPECT_TRUE(outsider.Result());
    Scheduler::Update();
}

TEST(Task, MayDestroyItsOwnOwner) {
    bool wentOn = false;
    auto counter = std::make_unique<Counter>();
    counter->tasks.Run(Counter::DestroyOwner(&counter, &wentOn));
    Scheduler::Update();
    EXPECT_FALSE(counter);
    EXPECT_FALSE(wentOn);
}

Task<> CancelAndForget(std::optional<CancellationTokenSource>* source, Task<>* self) {
    const CancellationToken token = (*source)->Token();
    const Subscription forget = token.Register([source] { source->reset(); });
    co_await NextFrame(token);
    *self = {};
    (*source)->Cancel();
    co_await NextFrame(token);
    ADD_FAILURE() << "ran on after being cancelled";
}

TEST(Task, MayBeCancelledAndDroppedFromItsOwnContinuation) {
    std::optional<CancellationTokenSource> source = CancellationTokenSource();
    Task<> task;
    task = CancelAndForget(&source, &task);
    Scheduler::Update();
    EXPECT_FALSE(source);
    Scheduler::Update();
}

TEST(TaskScope, LogsFailuresButNotCancellations) {
    const LogCapture log;
    const CancellationTokenSource parent;
    Detach(FailNextFrame("broken"));
    Detach(Delay(1000, CancellationTokenSource::CreateLinked({parent.Token()}).Token()));
    parent.Cancel();
    Scheduler::Update();
    EXPECT_THAT(log.Errors(), ElementsAre("broken"));
}

TEST(WhenAll, WaitsForAllButEndsAtTheFirstFailure) {
    const Task<> both = WhenAll({Delay(100), Delay(200)});
    const Task<> failing = WhenAll({Delay(200), FailNextFrame("broken")});
    Scheduler::Update(0.1f);
    EXPECT_EQ(both.Status(), TaskStatus::Pending);
    EXPECT_EQ(failing.Status(), TaskStatus::Faulted);
    Scheduler::Update(0.1f);
    EXPECT_EQ(both.Status(), TaskStatus::Succeeded);
}

TEST(WithCancellation, EndsAtOnceAndLeavesTheSharedTaskRunning) {
    const TaskCompletionSource<int> load;
    const CancellationTokenSource parent;
    const Task<int> shared = Doubled(load.GetTask());
    const Task<int> impatient =
        WithCancellation(shared, CancellationTokenSource::CreateLinked({parent.Token()}).Token());
    parent.Cancel();
    EXPECT_EQ(impatient.Status(), TaskStatus::Cancelled);
    load.TrySetResult(1);
    EXPECT_EQ(shared.Result(), 2);
}

TEST(Scheduler, WaitsNeverEndInTheCallAndFollowTheirOwnClock) {
    const Task<> zero = Delay(0);
    const Task<> alreadyTrue = WaitUntil([] { return true; });
    const Task<> scaled = Delay(500);
    const Task<> unscaled = Delay(500, {}, DelayType::Unscaled);
    EXPECT_FALSE(zero.IsCompleted() || alreadyTrue.IsCompleted());

    Scheduler::Update(0, 0.5f);
    EXPECT_TRUE(zero.IsCompleted() && alreadyTrue.IsCompleted() && unscaled.IsCompleted());
    EXPECT_FALSE(scaled.IsCompleted());
}

TEST(Scheduler, BringsResultsAndErrorsBackFromWorkers) {
    EXPECT_NE(Await(RunInBackground([] { return std::this_thread::get_id(); })), std::this_thread::get_id());
    EXPECT_THROW(Await(RunInBackground([] { throw IOException("full"); })), IOException);
}

// The quit makes every call that is posted before it returns, also one that a call it makes posts, or that work which
// such a call starts posts as it ends: none could be made later.
TEST(Scheduler, StoppingTheWorkMakesTheCallsThatComeWhileItStops) {
    std::vector<std::string> made;
    Task<> work;
    Scheduler::Post([&made, &work] {
        made.emplace_back("posted");
        Scheduler::Post([&made] { made.emplace_back("posted by a call"); });
        work = RunInBackground([&made] { Scheduler::Post([&made] { made.emplace_back("posted by its work"); }); });
    });
    Scheduler::StopBackgroundWork();
    EXPECT_THAT(made, testing::UnorderedElementsAre("posted", "posted by a call", "posted by its work"));
}

// A quit that needs many rounds, far more than the game's own, still makes every call and reports nothing.
TEST(Scheduler, StoppingTheWorkMakesALongChainOfCallsWhole) {
    constexpr int CHAIN = 100;
    const LogCapture log;
    int made = 0;
    Scheduler::Post([&made] { PostChain(CHAIN, &made); });
    Scheduler::StopBackgroundWork();
    EXPECT_EQ(made, CHAIN);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// A call that posts itself again would keep the quit from ever ending: the rounds end, and the error names the function
// that went on posting, whose call is dropped.
TEST(Scheduler, StoppingTheWorkEndsAndNamesACallThatPostsItselfForEver) {
    const LogCapture log;
    int made = 0;
    Scheduler::Post([&made] { PostForEver(&made); });
    Scheduler::StopBackgroundWork();
    EXPECT_EQ(made, Scheduler::QUIT_ROUNDS);
    EXPECT_THAT(log.Errors(),
                ElementsAre(testing::HasSubstr("1 posted in void (anonymous namespace)::PostForEver(int *)")));
    Scheduler::Update();
    EXPECT_EQ(made, Scheduler::QUIT_ROUNDS);
}

}  // namespace
