#include "corvantis/events/ComplexAction.h"

#include <algorithm>

namespace Corvantis {

void ComplexAction::Subscribe(Action action) {
    if (_isSpent) {
        action.TryInvoke();
    } else {
        _actionEvent.Add(std::move(action));
    }
}

void ComplexAction::AddExecutors(std::span<const Executor> executors) {
    const BusyScope hold = GetBusyScope();
    if (_isSpent) return;
    if (std::ranges::count(executors, nullptr) > 0) throw ArgumentNullException("executor");

    for (const Executor& executor : executors) {
        ExecutionState& state = _executorToExecutionState.GetOrAdd(executor.get());
        state.executor = executor;
        ++state.required;
        ++_executionRequired;
    }
    for (const Executor& executor : executors) {
        if (!_isSpent) executor->Subscribe(Report());
    }
}

void ComplexAction::RemoveExecutor(Executor executor) {
    const BusyScope hold = GetBusyScope();
    if (_isSpent) return;
    if (!executor) throw ArgumentNullException("executor");
    ExecutionState* state = _executorToExecutionState.Find(executor.get());
    if (!state) return;

    --state->required;
    --_executionRequired;
    if (state->required < state->executed) {
        --state->executed;
        --_executed;
    }
    if (state->required < 1) _executorToExecutionState.Remove(executor.get());
    executor->UnSubscribe(Report());
}

ActionContainer<>::Callback ComplexAction::Report() {
    return {_lifetime.Guard(), {this, &ComplexAction::OnExecutorActed}};
}

void ComplexAction::OnExecutorActed(const void* executorKey) {
    const BusyScope hold = GetBusyScope();
    if (_isSpent) return;
    if (!executorKey) throw ArgumentNullException("executorKey");
    ExecutionState* state = _executorToExecutionState.Find(executorKey);
    if (!state || state->executed >= state->required) return;

    if (++_executed < _executionRequired) {
        ++state->executed;
    } else {
        Fire();
    }
}

void ComplexAction::Fire() {
    _actionEvent.Invoke();
    if (_isOneShot) {
        Detach();
        _isSpent = true;
        _actionEvent.Clear();
    } else {
        for (auto& [key, state] : _executorToExecutionState) state.executed = 0;
        _executed = 0;
    }
}

void ComplexAction::Detach() {
    for (const auto& [key, state] : _executorToExecutionState) {
        for (int i = 0; i < state.required; ++i) state.executor->UnSubscribe(Report());
    }
    _executorToExecutionState.Clear();
}

}  // namespace Corvantis
