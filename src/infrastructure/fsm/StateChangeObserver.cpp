/*
 * Turns state changes into the ends of pending waits. `Wait` files an outcome in one of two lists,
 * one for exits and one for the rest, and suspends on it; `OnStateChanged` completes those that
 * the new state decides. A state change and a cancelled token may both try to end a wait, and the
 * first one wins.
 */
#include "infrastructure/fsm/StateChangeObserver.h"

#include <algorithm>

#include <fmt/format.h>

namespace Infrastructure {

TargetUnreachableException::TargetUnreachableException(std::string_view target, std::string_view current)
    : Exception(fmt::format("{} is not reachable, current state is {}", target, current)) {}

Task<> StateChangeObserver::Wait(Until until, int state, CancellationToken token) {
    std::vector<PendingWait>& waits = until == Until::StateIsLeft ? _exitWaits : _stateWaits;
    // A cancelled wait stays listed, since its callback touches only the outcome; it is dropped
    // here or by a later state change.
    std::erase_if(waits, [](const PendingWait& wait) { return wait.outcome.GetTask().IsCompleted(); });

    const TaskCompletionSource<> outcome;
    waits.push_back({outcome, until, state});
    // It touches only its own outcome, so the token still ends a wait that has outlived the machine.
    const Subscription onCancel = token.Register([outcome] { outcome.TrySetCancelled(); });
    co_await outcome.GetTask();
}

void StateChangeObserver::OnStateChanged(int newState) {
    SettleDecided(_stateWaits, newState);
    SettleDecided(_exitWaits, newState);
}

// With target 3 and new state 5, a `StateIsEntered` wait goes on, while `StateIsLeft` and
// `NextStateIs` are decided, the latter as a failure.
bool StateChangeObserver::PendingWait::IsDecidedBy(int newState) const {
    if (until == Until::StateIsEntered) return newState == targetState;
    if (until == Until::StateIsLeft) return newState != targetState;
    return true;
}

void StateChangeObserver::SettleDecided(std::vector<PendingWait>& waits, int newState) {
    const auto isDecided = [newState](const PendingWait& wait) { return wait.IsDecidedBy(newState); };
    // Searched anew each time: the waiter that has just resumed may have changed the list.
    for (auto found = std::ranges::find_if(waits, isDecided); found != waits.end();
         found = std::ranges::find_if(waits, isDecided)) {
        const PendingWait wait = std::move(*found);
        // Removed before it is completed, because the resumed waiter may add waits and so
        // invalidate `found`.
        waits.erase(found);

        if (wait.until == Until::NextStateIs && wait.targetState != newState) {
            wait.outcome.TrySetException(std::make_exception_ptr(TargetUnreachableException(
                Detail::EnumName(_stateNames, wait.targetState), Detail::EnumName(_stateNames, newState))));
        } else {
            wait.outcome.TrySetResult();
        }
    }
}

}  // namespace Infrastructure
