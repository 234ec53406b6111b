#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "runtime/core/Enum.h"
#include "runtime/tasks/Task.h"

namespace Infrastructure {

/// A wait for the very next state saw the machine go elsewhere.
class TargetUnreachableException : public Exception {
public:
    TargetUnreachableException(std::string_view target, std::string_view current);
};

/// Keeps the pending waits of a state machine and settles them, oldest first, when its state changes.
class StateChangeObserver {
public:
    enum class Until { StateIsEntered, NextStateIs, StateIsLeft };

    explicit StateChangeObserver(std::span<const EnumEntry> stateNames) : _stateNames(stateNames) {}

    Task<> Wait(Until until, int state, CancellationToken token);

    /// Waiters resume inside this call, those for a state before those for an exit. They may add and cancel waits.
    void OnStateChanged(int newState);

private:
    struct PendingWait {
        TaskCompletionSource<> outcome;
        Until until;
        int targetState;

        [[nodiscard]] bool IsDecidedBy(int newState) const;
    };

    void SettleDecided(std::vector<PendingWait>& waits, int newState);

    std::span<const EnumEntry> _stateNames;
    std::vector<PendingWait> _stateWaits;
    std::vector<PendingWait> _exitWaits;
};

}  // namespace Infrastructure
