#pragma once

#include <utility>

#include "corvantis/threading/BusyCounter.h"

namespace Corvantis {

template <class T = void>
class AsyncValue;

/// A busy counter embedded in its owner. Its anonymous holds are never re-entered, not even by their own thread.
template <>
class AsyncValue<void> : public BusyCounter {
public:
    explicit AsyncValue(int millisecondsTimeout = 1) : BusyCounter(millisecondsTimeout) {}

    [[nodiscard]] bool TrySetBusy() { return TryAcquire(Take::Reentrant, FreeWhen::Zero); }
    void SetBusy() { Acquire(Take::Reentrant, FreeWhen::BelowOne); }

    [[nodiscard]] bool TrySetBusyIgnoreThread() { return TryAcquire(Take::Anonymous, FreeWhen::Zero); }
    void SetBusyIgnoreThread() { Acquire(Take::Anonymous, FreeWhen::BelowOne); }
    void SetFreeIgnoreThread() { SetFree(); }
    /// The same, for a value that is only ever taken by anonymous holds, whose holder alone releases it.
    void SetFreeIgnoreThreadUnshared() { SetFreeUnshared(); }
};

/// A value with a busy counter that guards it.
template <class T>
class AsyncValue : public AsyncValue<void> {
public:
    AsyncValue() = default;
    explicit AsyncValue(T initial, int millisecondsTimeout = 1)
        : AsyncValue<void>(millisecondsTimeout), value(std::move(initial)) {}

    [[nodiscard]] T ReadValue() {
        const BusyScope hold = Hold();
        return value;
    }

    void SetValue(T newValue) { Exchange(std::move(newValue)); }

    /// Stores a value and hands the old one over, so that it dies outside the hold.
    T Exchange(T newValue) {
        const BusyScope hold = Hold();
        return std::exchange(value, std::move(newValue));
    }

    /// For whoever holds the counter.
    T value{};

private:
    BusyScope Hold() {
        SetBusy();
        return BusyScope(*this);
    }
};

}  // namespace Corvantis
