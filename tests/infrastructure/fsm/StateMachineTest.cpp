/*
 * Tests the asynchronous state machine: which triggers it accepts, how it queues them, how it
 * cancels and awaits a running enter before the exit, and how waits on states end. Scripted
 * states, made by a factory that is also the script, write each step to a shared trace that the
 * tests compare. Frames advance only when a test calls Scheduler::Update, so it can look at the
 * machine in the middle of a change.
 */
#include <gmock/gmock.h>

#include "infrastructure/fsm/FsmEventsLogger.h"
#include "infrastructure/fsm/StateMachine.h"
#include "runtime/core/Text.h"
#include "runtime/tasks/Scheduler.h"
#include "support/core/LogCapture.h"

namespace {

using namespace Infrastructure;
using testing::ElementsAre;
using testing::IsEmpty;

// The fixture leaves Nowhere unconfigured and gives Idle no rule, which provides the two kinds of
// unhandled trigger.
enum class Place { Start, Menu, Battle, Nowhere };
REFLECT_ENUM(Place, Start, Menu, Battle, Nowhere)
enum class Go { ToMenu, ToBattle, ToNowhere, Idle };
REFLECT_ENUM(Go, ToMenu, ToBattle, ToNowhere, Idle)

using Machine = StateMachine<Place, Go>;
using Trace = std::vector<std::string>;

/// What the states of a test do, and the record of what they did.
struct Script {
    // A place without a function here completes its enter at once; the same goes for the exits.
    std::map<Place, std::function<Task<>(CancellationToken)>> enter;
    std::map<Place, std::function<Task<>()>> exit;
    Trace trace;
};

class ScriptedState final : public IAsyncState {
public:
    ScriptedState(Script& script, Place place) : _script(script), _place(place) {}

    Task<> OnEnter(CancellationToken token) override {
        _script.trace.push_back("enter " + EnumName(_place));
        // Held in a member so that the callback outlasts OnEnter. The machine cancels the token on
        // leaving a state even if its enter finished long ago, so "cancel" shows up in ordinary
        // changes too.
        _onCancel = token.Register([this] { _script.trace.push_back("cancel " + EnumName(_place)); });
        // Checks before indexing, because operator[] would insert an empty function, and calling
        // that throws.
        if (_script.enter.contains(_place)) co_await _script.enter[_place](token);
    }

    Task<> OnExit() override {
        _script.trace.push_back("exit " + EnumName(_place));
        if (_script.exit.contains(_place)) co_await _script.exit[_place]();
    }

private:
    Script& _script;
    Place _place;
    Subscription _onCancel;
};

struct ScriptedFactory final : Machine::IFactory, Script {
    std::shared_ptr<IAsyncState> CreateState(Place state, const std::any& payload) override {
        // The pointer form of any_cast yields null for an absent or differently typed payload, so
        // only int payloads leave a line in the trace.
        if (const int* number = std::any_cast<int>(&payload)) trace.push_back(Text::Format("payload {0}", *number));
        return std::make_shared<ScriptedState>(*this, state);
    }
};

// Taken by value, the task and the action live in the coroutine frame while it waits. If the wait
// fails or is cancelled, co_await throws and the action does not run.
Task<> Then(Task<> wait, Action action) {
    co_await wait;
    action();
}

void Fail() {
    throw Exception("broken");
}

/// Writes down the steps that it hears, and may act on the machine when it hears one.
struct StepRecorder final : IFsmEventsHandler<Place, Go> {
    explicit StepRecorder(Trace& heard) : heard(heard) {}

    void OnFireTrigger(Go trigger) override { heard.push_back("fire " + EnumName(trigger)); }
    void OnStateChanged(Place from, Place to) override {
        heard.push_back(Text::Format("changed {0} {1}", from, to));
        if (onChanged) onChanged();
    }
    void OnProcessTrigger(Go trigger, Place from, Place to) override {
        heard.push_back(Text::Format("process {0} {1} {2}", trigger, from, to));
    }
    void OnFireException(const std::exception_ptr&) override { heard.push_back("failure"); }
    void OnUnhandledTransition(Go, Place, const std::string&) override {}
    void OnIgnoreTrigger(Go, Place) override {}

    Trace& heard;
    // Runs after the change has been written down, and still inside the dispatch.
    std::function<void()> onChanged;
};

class StateMachineTest : public testing::Test {
protected:
    StateMachineTest() {
        // Each state also permits the trigger that leads to itself, so firing ToMenu in Menu is a
        // real change that exits and enters again.
        for (const Place place : {Place::Start, Place::Menu, Place::Battle}) {
            machine->Configure(place)
                .Permit(Go::ToMenu, Place::Menu)
                .Permit(Go::ToBattle, Place::Battle)
                .Permit(Go::ToNowhere, Place::Nowhere);
        }
        // Failures in a change are reported through this event, so tests read them from the list
        // instead of catching them around Fire.
        machine->Events().FireException.Add([this](const auto& error) { failures.push_back(MessageOf(error)); });
    }

    // Also empties the trace, so each check sees just the steps since the previous one.
    Trace TakeTrace() { return std::exchange(script->trace, {}); }

    LogCapture log;
    Trace failures;
    std::shared_ptr<ScriptedFactory> script = std::make_shared<ScriptedFactory>();
    // Optional so that a test can destroy the machine midway. Declared last, it is otherwise
    // destroyed before the script and the lists that its callbacks write to.
    std::optional<Machine> machine{std::in_place, Place::Start, script};
};

TEST_F(StateMachineTest, RefusesAStateOrTriggerConfiguredTwice) {
    const auto throwsWith = [](const std::string& tail) {
        return testing::ThrowsMessage<ArgumentException>("An item with the same key has already been added" + tail);
    };
    // The returned configuration stays linked to the machine's state and can be extended later,
    // even through a const object.
    const auto nowhere = machine->Configure(Place::Nowhere).Permit(Go::ToMenu, Place::Menu).Ignore(Go::Idle);

    EXPECT_THAT([&] { machine->Configure(Place::Menu); }, throwsWith(". Key: Menu"));
    // A trigger is either permitted or ignored, and the message names the list that already holds
    // it.
    EXPECT_THAT([&] { nowhere.Ignore(Go::ToMenu); }, throwsWith(" to permission. Key: ToMenu"));
    EXPECT_THAT([&] { nowhere.Permit(Go::Idle, Place::Menu); }, throwsWith(" to be ignored. Key: Idle"));

    nowhere.Ignore(Go::ToNowhere).Permit(Go::ToBattle, Place::Battle);
    EXPECT_EQ(nowhere.State(), Place::Nowhere);
    // The refused calls left no trace in either list.
    EXPECT_THAT(nowhere.Transitions(),
                ElementsAre(std::pair(Go::ToMenu, Place::Menu), std::pair(Go::ToBattle, Place::Battle)));
    EXPECT_THAT(nowhere.IgnoreTriggers(), ElementsAre(Go::Idle, Go::ToNowhere));
}

TEST_F(StateMachineTest, LogsEveryStep) {
    const auto logger = std::make_shared<FsmEventsLogger<Place, Go>>(Corvantis::QLogContext::Create("Flow"));
    machine->AddHandler(logger);
    machine->Fire(Go::Idle);
    // This trigger has a transition, but its target has no configuration, so the machine stays in
    // Start and gives a different reason than for Idle.
    machine->Fire(Go::ToNowhere);
    EXPECT_THAT(log.Errors(),
                ElementsAre("[Flow.OnUnhandledTransition:16] Unhandled transition by trigger: Idle from Start, (no "
                            "suitable transition)",
                            testing::EndsWith("ToNowhere from Start, (no configuration for state Nowhere)")));

    log.Clear();
    // States may still be configured after triggers have been fired.
    machine->Configure(Place::Nowhere).Ignore(Go::Idle);
    machine->Fire(Go::ToNowhere);
    machine->Fire(Go::Idle);
    machine->RemoveHandler(logger);
    machine->Fire(Go::Idle);
    EXPECT_THAT(log.Messages(LogLevel::Info),
                ElementsAre("[Flow.OnFireTrigger:17] Fire trigger: ToNowhere",
                            "[Flow.OnProcessTrigger:14] Process trigger: ToNowhere from Start",
                            "[Flow.OnStateChanged:13] Start -> Nowhere", "[Flow.OnFireTrigger:17] Fire trigger: Idle",
                            "[Flow.OnIgnoreTrigger:19] Ignore trigger: Idle from Nowhere"));
}

TEST_F(StateMachineTest, SubscribersHearAStepBeforeHandlersAndAFailureEndsItsDispatch) {
    Trace heard;
    const auto recorder = std::make_shared<StepRecorder>(heard);
    machine->AddHandler(recorder);
    // A handler added twice hears each step twice. The single removal further down takes away one
    // of the two, so the next trace has each step once.
    machine->AddHandler(recorder);
    Subscriptions subscriptions;
    subscriptions += machine->Events().ProcessTrigger.Subscribe(
        [&](Go trigger, Place from) { heard.push_back(Text::Format("subscriber {0} {1}", trigger, from)); });
    machine->Fire(Go::ToMenu);
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("fire ToMenu", "fire ToMenu", "subscriber ToMenu Start", "process ToMenu Start Menu",
                            "process ToMenu Start Menu", "changed Start Menu", "changed Start Menu"));

    machine->RemoveHandler(recorder);
    // The throwing subscriber runs before the handlers, so the recorder hears a failure in place
    // of "changed". The state has moved on regardless: the next trigger starts from Battle.
    subscriptions += machine->Events().StateChanged.Subscribe([](Place, Place) { Fail(); });
    machine->Fire(Go::ToBattle);
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("fire ToBattle", "subscriber ToBattle Menu", "process ToBattle Menu Battle", "failure"));
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre("broken"));

    // Changing the handlers from inside a dispatch fails that dispatch.
    subscriptions.Clear();
    // The add itself takes effect although its dispatch fails, which is why the recorder hears the
    // failure twice.
    recorder->onChanged = [&] { machine->AddHandler(recorder); };
    machine->Fire(Go::ToMenu);
    EXPECT_THAT(failures, ElementsAre("The handlers were changed during a dispatch."));
    EXPECT_THAT(heard,
                ElementsAre("fire ToMenu", "process ToMenu Battle Menu", "changed Battle Menu", "failure", "failure"));
}

TEST_F(StateMachineTest, TriggersFiredDuringAChangeFollowItInOrder) {
    // The waiter resumes once the state is Menu but before Menu is entered. Its triggers are
    // queued, and "fired" is written before any of them runs.
    const Task<> waiter = Then(machine->WaitState(Place::Menu), [this] {
        // Idle is unhandled and creates no state, so payload 1 never reaches the trace.
        machine->Fire(Go::Idle, 1);
        machine->Fire(Go::ToBattle, 2);
        // By the time this one runs the machine is already in Battle, so Battle is left and
        // entered anew with payload 3.
        machine->Fire(Go::ToBattle, 3);
        script->trace.push_back("fired");
    });
    machine->Fire(Go::ToMenu);

    EXPECT_THAT(TakeTrace(), ElementsAre("fired", "enter Menu", "cancel Menu", "exit Menu", "payload 2", "enter Battle",
                                         "cancel Battle", "exit Battle", "payload 3", "enter Battle"));
}

TEST_F(StateMachineTest, ARunningEnterIsCancelledAndAwaitedBeforeTheExit) {
    // The delay is far longer than the test; only the cancelled token can end it.
    script->enter[Place::Menu] = [](CancellationToken token) { return Delay(60'000, token); };
    script->exit[Place::Menu] = [] { return NextFrame(); };
    machine->Fire(Go::ToMenu);
    machine->Fire(Go::ToBattle);
    EXPECT_THAT(TakeTrace(), ElementsAre("enter Menu", "cancel Menu"));

    // The first update lets the cancelled enter finish and starts the exit, which waits a frame;
    // until that is over the current state remains Menu. The cancellation counts neither as a
    // failure nor as an error.
    Scheduler::Update();
    EXPECT_THAT(TakeTrace(), ElementsAre("exit Menu"));
    EXPECT_EQ(machine->CurrentState(), Place::Menu);

    Scheduler::Update();
    EXPECT_THAT(TakeTrace(), ElementsAre("enter Battle"));
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(StateMachineTest, AnEnterMayFireAfterItHasWaited) {
    script->enter[Place::Menu] = [this](CancellationToken) {
        return Then(NextFrame(), [this] {
            // The change to Menu is over by now, so this starts the next one at once and cancels
            // the token. That change must then await the very enter that called it, so Fire
            // returns, "fired" is written, and the exit follows only when the enter ends.
            machine->Fire(Go::ToBattle);
            script->trace.push_back("fired");
        });
    };
    machine->Fire(Go::ToMenu);
    Scheduler::Update();

    EXPECT_THAT(TakeTrace(), ElementsAre("enter Menu", "cancel Menu", "fired", "exit Menu", "enter Battle"));
}

TEST_F(StateMachineTest, AnEnterMayFireBeforeItWaits) {
    script->enter[Place::Menu] = [this](CancellationToken token) {
        // Here the change to Menu is still running, so the trigger is only queued. The token is
        // cancelled after OnEnter has handed back its task, hence "fired" before "cancel Menu".
        machine->Fire(Go::ToBattle);
        script->trace.push_back("fired");
        return Delay(60'000, token);
    };
    machine->Fire(Go::ToMenu);

    EXPECT_THAT(TakeTrace(), ElementsAre("enter Menu", "fired", "cancel Menu"));
    Scheduler::Update();
    EXPECT_THAT(TakeTrace(), ElementsAre("exit Menu", "enter Battle"));
    EXPECT_EQ(machine->CurrentState(), Place::Battle);
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(StateMachineTest, AFailedChangeKeepsTheStateAndTheQueueForTheNextFire) {
    script->enter[Place::Menu] = [](CancellationToken) { return Then(NextFrame(), &Fail); };
    machine->Fire(Go::ToMenu);
    // This change cancels the enter and waits for it; the next trigger queues behind it.
    machine->Fire(Go::ToBattle, 1);
    machine->Fire(Go::ToBattle, 2);
    // The awaited enter throws, which fails the change with payload 1. That trigger is spent, the
    // state stays Menu, and the one with payload 2 remains queued.
    Scheduler::Update();
    EXPECT_THAT(failures, ElementsAre("broken"));
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_THAT(TakeTrace(), ElementsAre("enter Menu", "cancel Menu"));

    // Any later trigger sets the queue going again, and the older one runs first. Menu was already
    // cancelled, so there is no second "cancel".
    machine->Fire(Go::Idle);
    EXPECT_THAT(TakeTrace(), ElementsAre("exit Menu", "payload 2", "enter Battle"));
}

TEST_F(StateMachineTest, AnEnterFailureThatNoChangeAwaitsIsOnlyLogged) {
    script->enter[Place::Menu] = [](CancellationToken) { return Then(NextFrame(), &Fail); };
    machine->Fire(Go::ToMenu);
    // The enter fails while no change is waiting for it, so the error goes to the log instead of
    // the failure event, and the following change is not held up by it.
    Scheduler::Update();
    machine->Fire(Go::ToBattle);

    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("broken")));
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_EQ(machine->CurrentState(), Place::Battle);
}

TEST_F(StateMachineTest, WaitsEndByTheirOwnRules) {
    machine->Fire(Go::ToMenu);
    // Being in Menu already satisfies this wait, and not being in Battle satisfies the next.
    EXPECT_TRUE(machine->WaitNextState(Place::Menu).IsCompleted());
    EXPECT_TRUE(machine->WaitExitState(Place::Battle).IsCompleted());
    const Task<> battle = machine->WaitState(Place::Battle);
    const Task<> next = machine->WaitNextState(Place::Battle);
    const Task<> exit = machine->WaitExitState(Place::Menu);

    // Menu to Menu: the wait for the next state faults because that state was not Battle. The
    // plain wait goes on, and returning to the same state does not count as leaving it.
    machine->Fire(Go::ToMenu);
    EXPECT_THAT([&] { next.Result(); },
                testing::ThrowsMessage<TargetUnreachableException>("Battle is not reachable, current state is Menu"));
    EXPECT_FALSE(battle.IsCompleted() || exit.IsCompleted());

    machine->Fire(Go::ToBattle);
    EXPECT_EQ(battle.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(exit.Status(), TaskStatus::Succeeded);
}

TEST_F(StateMachineTest, AResumedWaiterMayCancelAndAddWaits) {
    const CancellationTokenSource source;
    // Queued ahead of the others and cancelled while they are being resumed, so the list of waits
    // changes during its own walk.
    const Task<> earlier = machine->WaitState(Place::Battle, source.Token());
    Task<> added;
    const Task<> first = Then(machine->WaitState(Place::Menu), [&] {
        source.Cancel();
        // The change to Menu is still being told to the waiters, so the new wait is judged by it
        // and faults at once.
        added = machine->WaitNextState(Place::Battle);
    });
    const Task<> second = machine->WaitState(Place::Menu);
    machine->Fire(Go::ToMenu);

    EXPECT_EQ(earlier.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(second.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(added.Status(), TaskStatus::Faulted);
    // A token that is already cancelled makes the call itself throw, so no cancelled task is
    // returned.
    EXPECT_THROW((void)machine->WaitState(Place::Battle, source.Token()), OperationCancelledException);
}

TEST_F(StateMachineTest, AWaiterMayDestroyTheMachine) {
    // Makes the change finish inside Update, so the machine is destroyed from within its own
    // resumed work.
    script->exit[Place::Menu] = [] { return NextFrame(); };
    machine->Fire(Go::ToMenu);
    // The waiter resumes before Battle is entered. After the reset there is neither an enter nor a
    // run of the queued ToMenu.
    const Task<> shutdown = Then(machine->WaitState(Place::Battle), [this] { machine.reset(); });
    machine->Fire(Go::ToBattle);
    machine->Fire(Go::ToMenu);
    Scheduler::Update();

    EXPECT_TRUE(shutdown.IsCompleted());
    EXPECT_THAT(TakeTrace(), ElementsAre("enter Menu", "cancel Menu", "exit Menu"));
}

TEST_F(StateMachineTest, DestroyedInMidChangeItGoesNoFurther) {
    script->enter[Place::Menu] = [](CancellationToken) { return NextFrame(); };
    machine->Fire(Go::ToMenu);
    machine->Fire(Go::ToBattle);
    // The change is still awaiting the enter of Menu. The update resumes that enter, but the exit
    // must not follow.
    machine.reset();
    Scheduler::Update();

    EXPECT_THAT(TakeTrace(), ElementsAre("enter Menu", "cancel Menu"));
}

}  // namespace
