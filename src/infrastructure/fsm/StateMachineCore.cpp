/*
 * Runs a state machine on plain ints. `Fire` queues a trigger, `ProcessQueue` takes them one at a
 * time, and `Process` ignores, rejects or follows each; following means leaving the old state,
 * switching, reporting and entering the new one. The coroutines hold a shared `self`, since a
 * listener, waiter or state may destroy the machine midway. `Stop` then sets a flag, which they
 * check before they exit or enter a state.
 */
#include "infrastructure/fsm/StateMachineCore.h"

#include <algorithm>
#include <utility>

#include "runtime/core/Disposable.h"

namespace Infrastructure {

namespace {

bool IsIgnored(const StateMachineCore::Configuration& configuration, int trigger) {
    return std::ranges::find(configuration.ignoreTriggers, trigger) != configuration.ignoreTriggers.end();
}

}  // namespace

// The null state fills the holder from the start, so leaving the first state needs no special
// case.
StateMachineCore::StateMachineCore(Definition definition)
    : _definition(std::move(definition)),
      _currentState(_definition.initialState),
      _stateChangeObserver(_definition.stateNames),
      _stateHolder(std::make_unique<StateHolder>(NullAsyncState::Instance())) {}

// Even an empty configuration counts: `Process` rejects a trigger whose destination has none, so
// final states need this call too.
void StateMachineCore::Configure(int state) {
    if (!_stateConfigurations.try_emplace(state).second) {
        throw ArgumentException("An item with the same key has already been added. Key: " + StateName(state));
    }
}

void StateMachineCore::Permit(int state, int trigger, int destinationState) {
    Configuration& configuration = ConfigurationToChange(state);
    ThrowIfConfigured(configuration, trigger);
    configuration.transitions.emplace(trigger, destinationState);
}

void StateMachineCore::Ignore(int state, int trigger) {
    Configuration& configuration = ConfigurationToChange(state);
    ThrowIfConfigured(configuration, trigger);
    configuration.ignoreTriggers.push_back(trigger);
}

void StateMachineCore::Fire(int trigger, std::any payload) {
    // A listener may destroy the machine during the next call, and `_isStopped` is still read
    // after it.
    const auto self = shared_from_this();
    const Task<> processing = QueueAndProcess({trigger, std::move(payload)});
    if (!_isStopped) _processing.Run(processing);
}

Task<> StateMachineCore::Wait(StateChangeObserver::Until until, int state, CancellationToken token) {
    const bool wantsToBeInState = until != StateChangeObserver::Until::StateIsLeft;
    // In state 2, waiting to enter 2 compares true with true and is done at once; so is waiting to
    // leave 5, false with false.
    if ((_currentState == state) == wantsToBeInState) return {};
    token.ThrowIfCancellationRequested();
    return _stateChangeObserver.Wait(until, state, std::move(token));
}

void StateMachineCore::Stop() {
    _isStopped = true;
    _triggersQueue.clear();
    _processing.Clear();
}

std::string StateMachineCore::StateName(int state) const {
    return Detail::EnumName(_definition.stateNames, state);
}

StateMachineCore::Configuration& StateMachineCore::ConfigurationToChange(int state) {
    // The cast is sound because this method is not const, so the configuration it reaches is not
    // const either.
    return const_cast<Configuration&>(std::as_const(*this).ConfigurationOf(state));
}

const StateMachineCore::Configuration& StateMachineCore::ConfigurationOf(int state) const {
    const auto found = _stateConfigurations.find(state);
    if (found == _stateConfigurations.end()) {
        throw KeyNotFoundException("State [ " + StateName(state) + " ] is not configured.");
    }
    return found->second;
}

void StateMachineCore::ThrowIfConfigured(const Configuration& configuration, int trigger) const {
    const std::string key = Detail::EnumName(_definition.triggerNames, trigger);
    if (configuration.transitions.contains(trigger)) {
        throw ArgumentException("An item with the same key has already been added to permission. Key: " + key);
    }
    if (IsIgnored(configuration, trigger)) {
        throw ArgumentException("An item with the same key has already been added to be ignored. Key: " + key);
    }
}

Task<> StateMachineCore::QueueAndProcess(QueuedTrigger fired) {
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        _definition.events->OnFireTrigger(fired.trigger);
        // Queued only after the event, so a trigger fired by a listener of that event goes ahead
        // of this one, and a listener that throws keeps this one out of the queue.
        _triggersQueue.push_back(std::move(fired));
        co_await ProcessQueue();
    } catch (...) {
        // Reported outside the handler: a listener may fire again.
        failure = std::current_exception();
    }
    if (failure) _definition.events->OnFireException(failure);
}

Task<> StateMachineCore::ProcessQueue() {
    // A trigger fired during a transition is left to the loop already running. If it fails there,
    // the call that runs the loop reports it.
    if (_isTransitionInProcess) co_return;
    const auto self = shared_from_this();
    _isTransitionInProcess = true;
    // Resets the flag on failure too; otherwise no later `Fire` could process the queue. It is
    // declared after `self`, so it runs while the core still exists.
    const ScopeExit becomeIdle([this] { _isTransitionInProcess = false; });

    while (!_triggersQueue.empty()) {
        QueuedTrigger next = std::move(_triggersQueue.front());
        // Taken off before it is processed, so a trigger that fails is not tried again.
        _triggersQueue.pop_front();
        co_await Process(std::move(next));
    }
}

// Not a coroutine itself: it decides at once and passes on the task of `ChangeState`. An
// unconfigured current state makes `ConfigurationOf` throw, which ends the loop and reaches
// `OnFireException`.
Task<> StateMachineCore::Process(QueuedTrigger queued) {
    IFsmEventsHandler<int, int>& events = *_definition.events;
    const Configuration& configuration = ConfigurationOf(_currentState);
    const auto transition = configuration.transitions.find(queued.trigger);

    if (IsIgnored(configuration, queued.trigger)) {
        events.OnIgnoreTrigger(queued.trigger, _currentState);
    } else if (transition == configuration.transitions.end()) {
        // Both rejections come before the old state is touched, so the machine stays where it was.
        events.OnUnhandledTransition(queued.trigger, _currentState, "no suitable transition");
    } else if (const int destination = transition->second; !_stateConfigurations.contains(destination)) {
        events.OnUnhandledTransition(queued.trigger, _currentState,
                                     "no configuration for state " + StateName(destination));
    } else {
        events.OnProcessTrigger(queued.trigger, _currentState, destination);
        return ChangeState(destination, std::move(queued.payload));
    }
    return {};
}

Task<> StateMachineCore::ChangeState(int destinationState, std::any payload) {
    const auto self = shared_from_this();
    // If leaving fails, the exception passes from here and the current state is still the old one,
    // though its token is already cancelled.
    co_await LeaveState();

    // Switched before the reports, so listeners and waiters that ask for the current state see the
    // new one.
    const int oldState = std::exchange(_currentState, destinationState);
    _definition.events->OnStateChanged(oldState, destinationState);
    _stateChangeObserver.OnStateChanged(destinationState);
    // A listener or waiter may have stopped the machine just above.
    if (!_isStopped) EnterState(payload);
}

Task<> StateMachineCore::LeaveState() {
    const auto self = shared_from_this();
    {
        // `WaitEnterCompleted` cancels nothing when the enter has already ended, so this is what
        // stops work that outlived it. It runs before `OnExit`, and also when the enter failed.
        const ScopeExit releaseToken([this] { _stateHolder->DisposeWaitEnter(); });
        co_await _stateHolder->WaitEnterCompleted();
    }
    // Checked again because the machine may have been stopped during the wait.
    if (!_isStopped) co_await _stateHolder->State().OnExit();
}

void StateMachineCore::EnterState(const std::any& payload) {
    std::shared_ptr<IAsyncState> state = _definition.factory(_currentState, payload);
    // The new holder is built first, so the new state's enter has already started when the old
    // holder is destroyed.
    _stateHolder = std::make_unique<StateHolder>(state ? std::move(state) : NullAsyncState::Instance());
}

}  // namespace Infrastructure
