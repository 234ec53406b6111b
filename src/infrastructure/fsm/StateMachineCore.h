#pragma once

#include <any>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "infrastructure/fsm/FsmEvents.h"
#include "infrastructure/fsm/StateChangeObserver.h"
#include "infrastructure/fsm/StateHolder.h"
#include "runtime/tasks/TaskScope.h"

namespace Infrastructure {

/// The workings of a `StateMachine`, with states and triggers as plain numbers.
/// Its processing shares its ownership, so whatever the machine calls may destroy the machine.
class StateMachineCore : public std::enable_shared_from_this<StateMachineCore> {
public:
    using Factory = Delegate<std::shared_ptr<IAsyncState>(int state, const std::any& payload)>;

    struct Definition {
        std::span<const EnumEntry> stateNames;
        std::span<const EnumEntry> triggerNames;
        int initialState = 0;
        Factory factory;
        std::shared_ptr<IFsmEventsHandler<int, int>> events;
    };

    /// What one state does with triggers.
    struct Configuration {
        std::map<int, int> transitions;
        /// In the order they were added.
        std::vector<int> ignoreTriggers;
    };

    explicit StateMachineCore(Definition definition);

    [[nodiscard]] int CurrentState() const { return _currentState; }

    void Configure(int state);
    void Permit(int state, int trigger, int destinationState);
    void Ignore(int state, int trigger);

    void Fire(int trigger, std::any payload);
    Task<> Wait(StateChangeObserver::Until until, int state, CancellationToken token);

    /// Abandons the queue and the change in progress. No state is made after this.
    void Stop();

    /// Throws `KeyNotFoundException` for a state that is not configured.
    [[nodiscard]] const Configuration& ConfigurationOf(int state) const;

private:
    struct QueuedTrigger {
        int trigger;
        std::any payload;
    };

    [[nodiscard]] std::string StateName(int state) const;
    [[nodiscard]] Configuration& ConfigurationToChange(int state);
    void ThrowIfConfigured(const Configuration& configuration, int trigger) const;

    Task<> QueueAndProcess(QueuedTrigger fired);
    Task<> ProcessQueue();
    Task<> Process(QueuedTrigger queued);
    Task<> ChangeState(int destinationState, std::any payload);
    Task<> LeaveState();
    void EnterState(const std::any& payload);

    Definition _definition;
    int _currentState;
    std::map<int, Configuration> _stateConfigurations;
    std::deque<QueuedTrigger> _triggersQueue;
    StateChangeObserver _stateChangeObserver;
    std::unique_ptr<StateHolder> _stateHolder;
    bool _isTransitionInProcess = false;
    bool _isStopped = false;
    TaskScope _processing;
};

}  // namespace Infrastructure
