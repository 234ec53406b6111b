#pragma once

#include <memory>
#include <span>

#include "corvantis/events/ActionContainer.h"
#include "corvantis/threading/AsyncClass.h"
#include "runtime/core/OrderedMap.h"

namespace Corvantis {

/// Fires when each of its executors has acted as often as it was added. An executor acts by being invoked with its
/// own address. A one-shot then lets go of them and answers later subscribers at once; any other starts counting anew.
class ComplexAction : public AsyncClass {
public:
    using Executor = std::shared_ptr<ActionContainer<>>;

    explicit ComplexAction(bool isOneShot) : _isOneShot(isOneShot) {}
    ~ComplexAction() { Detach(); }

    [[nodiscard]] bool IsOneShot() const { return _isOneShot; }

    void Subscribe(Action action);
    void UnSubscribe(const Action& action) { _actionEvent.Remove(action); }

    /// All are counted before any can replay, so that the first does not fire the event alone.
    void AddExecutors(std::span<const Executor> executors);
    void AddExecutor(const Executor& executor) { AddExecutors({&executor, 1}); }
    /// Withdraws one registration.
    void RemoveExecutor(Executor executor);

private:
    struct ExecutionState {
        Executor executor;
        int executed = 0;
        int required = 0;
    };

    [[nodiscard]] ActionContainer<>::Callback Report();
    void OnExecutorActed(const void* executorKey);
    void Fire();
    void Detach();

    bool _isOneShot;
    bool _isSpent = false;
    Event<> _actionEvent;
    OrderedMap<const void*, ExecutionState> _executorToExecutionState;
    int _executed = 0;
    int _executionRequired = 0;
    /// An executor's raise in progress may still hold a report after this is destroyed.
    Lifetime _lifetime;
};

}  // namespace Corvantis
