#include "corvantis/threading/BusyCounter.h"

#include <utility>

#include "runtime/core/Thread.h"

namespace Corvantis {

void BusyCounter::SetMillisecondsTimeout(int millisecondsTimeout) {
    Acquire(Take::Reentrant, FreeWhen::BelowOne);
    _millisecondsTimeout = millisecondsTimeout;
    SetFree();
}

bool BusyCounter::TryAcquire(Take take, FreeWhen freeWhen) {
    const auto caller = static_cast<uint32_t>(Thread::CurrentId());
    uint64_t state = _state.load(std::memory_order_relaxed);
    while (true) {
        const auto count = static_cast<int32_t>(state >> 32);
        const bool isFree = freeWhen == FreeWhen::Zero ? count == 0 : count < 1;
        const bool reenters = take == Take::Reentrant && (state & OWNER_MASK) == caller;
        if (!isFree && !reenters) return false;

        const uint64_t owner = take == Take::Anonymous ? state & OWNER_MASK : caller;
        const uint64_t taken = ((state & ~OWNER_MASK) + ONE_HOLD) | owner;
        if (_state.compare_exchange_weak(state, taken, std::memory_order_acquire)) return true;
    }
}

void BusyCounter::Acquire(Take take, FreeWhen freeWhen) {
    while (!TryAcquire(take, freeWhen)) Thread::Sleep(_millisecondsTimeout);
}

BusyScope::BusyScope(BusyScope&& other) noexcept : _counter(std::exchange(other._counter, nullptr)) {}

BusyScope& BusyScope::operator=(BusyScope&& other) noexcept {
    if (this != &other) {
        Dispose();
        _counter = std::exchange(other._counter, nullptr);
    }
    return *this;
}

}  // namespace Corvantis
