#pragma once

#include <initializer_list>
#include <memory>

#include "runtime/core/Event.h"

inline namespace Runtime {

namespace Detail {
struct CancellationState;
}

/// Lets work see that it is no longer wanted. A default token is never cancelled. Pass it by value.
class CancellationToken {
public:
    CancellationToken() = default;

    [[nodiscard]] bool CanBeCancelled() const { return _state != nullptr; }
    [[nodiscard]] bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

    /// Runs `callback` inside `Cancel`, or at once if that has already happened.
    Subscription Register(Action callback) const;

    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationTokenSource;

    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::CancellationState> _state;
};

/// The right to cancel a token. Copies are the same source and compare equal; dropping one cancels nothing.
/// Where a source may be absent, keep it in a `std::optional`.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    // No moves: a source is never left without its state.
    CancellationTokenSource(const CancellationTokenSource&) = default;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = default;

    /// A source that is also cancelled by any of `tokens`.
    [[nodiscard]] static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> tokens);

    [[nodiscard]] CancellationToken Token() const { return CancellationToken(_state); }
    [[nodiscard]] bool IsCancellationRequested() const { return Token().IsCancellationRequested(); }

    /// Runs the registered callbacks, which may destroy the source. Does nothing again, or after `Dispose`.
    void Cancel() const;
    /// Drops callbacks and links without cancelling.
    void Dispose() const;

    bool operator==(const CancellationTokenSource&) const = default;

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

}  // namespace Runtime
