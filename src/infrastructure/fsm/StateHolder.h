#pragma once

#include <memory>

#include "infrastructure/fsm/IAsyncState.h"

namespace Infrastructure {

/// A state object together with its enter, which starts in the constructor and is not waited for.
/// An enter that fails while nobody waits for it is logged.
class StateHolder {
public:
    explicit StateHolder(std::shared_ptr<IAsyncState> state);
    StateHolder(const StateHolder&) = delete;
    ~StateHolder();

    [[nodiscard]] IAsyncState& State() const { return *_state; }

    /// Cancels an enter that still runs and waits for its end. Fails as it does, unless it ends cancelled.
    Task<> WaitEnterCompleted();
    /// Cancels the enter's token for good. Harmless to repeat.
    void DisposeWaitEnter() const;

private:
    Task<> LogUnobservedFailure();

    std::shared_ptr<IAsyncState> _state;
    CancellationTokenSource _enterCts;
    bool _isEnterAwaited = false;
    Task<> _enterTask;
    Task<> _failureLogger;
};

}  // namespace Infrastructure
