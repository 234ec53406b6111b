#pragma once

#include <any>
#include <map>
#include <memory>
#include <vector>

#include "infrastructure/fsm/StateMachineCore.h"

namespace Infrastructure {

/// An asynchronous state machine over two enums. Configure every state, final ones too, and then fire triggers.
///
/// Triggers are queued and taken one at a time, so states, handlers and waiters may all fire. A change of state
/// cancels and awaits the old state's enter, awaits its exit, reports, settles the waits, and starts the new state's
/// enter without waiting for it. A failure on the way goes to `FireException`; the triggers behind it stay queued until
/// the next `Fire`.
///
/// Destroying the machine exits no state: it drops the current one, cancels its token and leaves the waits pending.
template <ReflectedEnum TState, ReflectedEnum TTrigger>
class StateMachine {
public:
    using EventsHandler = IFsmEventsHandler<TState, TTrigger>;

    class IFactory {
    public:
        virtual ~IFactory() = default;

        /// Called for every entry, with the payload of the trigger that led there. Null stands for `NullAsyncState`.
        virtual std::shared_ptr<IAsyncState> CreateState(TState state, const std::any& payload) = 0;
    };

    /// Says what one state does with triggers. Each may be named once.
    class StateConfiguration {
    public:
        StateConfiguration(StateMachineCore& core, TState state) : _core(core), _state(static_cast<int>(state)) {}

        /// The destination may be the state itself, which is then left and entered anew.
        const StateConfiguration& Permit(TTrigger trigger, TState destinationState) const {
            _core.Permit(_state, static_cast<int>(trigger), static_cast<int>(destinationState));
            return *this;
        }

        const StateConfiguration& Ignore(TTrigger trigger) const {
            _core.Ignore(_state, static_cast<int>(trigger));
            return *this;
        }

        [[nodiscard]] TState State() const { return TState(_state); }

        /// Each permitted trigger, and where it leads.
        [[nodiscard]] std::map<TTrigger, TState> Transitions() const {
            std::map<TTrigger, TState> transitions;
            for (const auto [trigger, destination] : _core.ConfigurationOf(_state).transitions) {
                transitions.emplace(TTrigger(trigger), TState(destination));
            }
            return transitions;
        }

        /// In the order they were added.
        [[nodiscard]] std::vector<TTrigger> IgnoreTriggers() const {
            std::vector<TTrigger> triggers;
            for (const int trigger : _core.ConfigurationOf(_state).ignoreTriggers)
                triggers.push_back(TTrigger(trigger));
            return triggers;
        }

    private:
        StateMachineCore& _core;
        int _state;
    };

    /// The factory is not asked for the first state.
    explicit StateMachine(TState currentState, std::shared_ptr<IFactory> factory = nullptr)
        : _core(std::make_shared<StateMachineCore>(StateMachineCore::Definition{
              .stateNames = EnumEntries<TState>(),
              .triggerNames = EnumEntries<TTrigger>(),
              .initialState = static_cast<int>(currentState),
              .factory =
                  [factory](int state, const std::any& payload) {
                      return factory ? factory->CreateState(TState(state), payload) : nullptr;
                  },
              .events = _events})) {}

    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    ~StateMachine() { _core->Stop(); }

    [[nodiscard]] TState CurrentState() const { return TState(_core->CurrentState()); }

    StateConfiguration Configure(TState state) {
        _core->Configure(static_cast<int>(state));
        return {*_core, state};
    }

    /// Goes as far as it can without waiting; the rest follows when the awaited step ends. Never throws.
    void Fire(TTrigger trigger, std::any payload = {}) { _core->Fire(static_cast<int>(trigger), std::move(payload)); }

    [[nodiscard]] FsmActions<TState, TTrigger>& Events() { return *_events; }
    void AddHandler(std::shared_ptr<EventsHandler> handler) { _events->AddHandler(std::move(handler)); }
    void RemoveHandler(const std::shared_ptr<EventsHandler>& handler) { _events->RemoveHandler(handler); }

    // A wait whose goal already holds has ended. Otherwise a token that is already cancelled makes the call throw.

    Task<> WaitState(TState state, CancellationToken token = {}) { return Wait(Until::StateIsEntered, state, token); }
    /// Fails with `TargetUnreachableException` when the very next change goes elsewhere.
    Task<> WaitNextState(TState state, CancellationToken token = {}) { return Wait(Until::NextStateIs, state, token); }
    /// A re-entry does not end it.
    Task<> WaitExitState(TState state, CancellationToken token = {}) { return Wait(Until::StateIsLeft, state, token); }

private:
    using Until = StateChangeObserver::Until;

    Task<> Wait(Until until, TState state, const CancellationToken& token) {
        return _core->Wait(until, static_cast<int>(state), token);
    }

    std::shared_ptr<FsmEvents<TState, TTrigger>> _events = std::make_shared<FsmEvents<TState, TTrigger>>();
    std::shared_ptr<StateMachineCore> _core;
};

}  // namespace Infrastructure
