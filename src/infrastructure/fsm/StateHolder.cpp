#include "infrastructure/fsm/StateHolder.h"

#include "runtime/core/Log.h"

namespace Infrastructure {

StateHolder::StateHolder(std::shared_ptr<IAsyncState> state)
    : _state(std::move(state)),
      _enterTask(_state->OnEnter(_enterCts.Token())),
      _failureLogger(LogUnobservedFailure()) {}

StateHolder::~StateHolder() {
    // The enter goes first, so that the cancellation reaches only the work that would outlive the state.
    _failureLogger = {};
    _enterTask = {};
    DisposeWaitEnter();
}

Task<> StateHolder::WaitEnterCompleted() {
    if (_enterTask.IsCompleted()) co_return;
    _isEnterAwaited = true;
    const Task<> enter = _enterTask;
    _enterCts.Cancel();
    co_await SuppressCancellation(enter);
}

void StateHolder::DisposeWaitEnter() const {
    _enterCts.Cancel();
    _enterCts.Dispose();
}

Task<> StateHolder::LogUnobservedFailure() {
    try {
        co_await SuppressCancellation(_enterTask);
    } catch (...) {
        if (!_isEnterAwaited) Log::Exception(std::current_exception());
    }
}

}  // namespace Infrastructure
