/*
 * Carries a cancel from a source to the callbacks registered on its tokens. A source, its copies
 * and its tokens share one CancellationState. Cancel raises its flag and runs the callbacks once,
 * while Dispose turns later cancels into no-ops.
 */
#include "runtime/tasks/Cancellation.h"

#include "runtime/core/Log.h"

inline namespace Runtime {

struct Detail::CancellationState {
    bool isCancelled = false;
    bool isDisposed = false;
    Event<> cancelled;
    Subscriptions links;
};

namespace {

void CancelState(const std::shared_ptr<Detail::CancellationState> state) {
    // The flag goes up before the callbacks run, so a nested Cancel returns here and a nested
    // Register calls back at once.
    if (!state || state->isDisposed || std::exchange(state->isCancelled, true)) return;
    // One failing callback must not leave the other waiters hanging.
    state->cancelled.ForEach([](const auto& callback) { Log::Catching(callback); });
    state->cancelled.Clear();
}

}  // namespace

bool CancellationToken::IsCancellationRequested() const {
    return _state && _state->isCancelled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCancelledException();
}

Subscription CancellationToken::Register(Action callback) const {
    if (!_state) return {};
    if (!_state->isCancelled) return _state->cancelled.Subscribe(std::move(callback));
    callback.TryInvoke();
    return {};
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<Detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinked(std::initializer_list<CancellationToken> tokens) {
    const CancellationTokenSource source;
    for (const CancellationToken& token : tokens) {
        // The weak pointer keeps a long-lived parent token from holding the linked source alive. A
        // token already cancelled cancels the new source right here.
        source._state->links += token.Register([state = std::weak_ptr(source._state)] { CancelState(state.lock()); });
    }
    return source;
}

void CancellationTokenSource::Cancel() const {
    CancelState(_state);
}

void CancellationTokenSource::Dispose() const {
    // Dropping callbacks may destroy this source, so the local copy keeps the state alive.
    const auto state = _state;
    state->isDisposed = true;
    state->links.Clear();
    state->cancelled.Clear();
}

}  // namespace Runtime
