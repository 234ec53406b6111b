#include "corvantis/threading/BusyCounter.h"

#include <utility>

#include "runtime/core/Thread.h"

namespace Corvantis {

void BusyCounter::SetMillisecondsTimeout(int millisecondsTimeout) {
    Acquire(Take::Reentrant, FreeWhen::BelowOne);
    _millisecondsTimeout = millisecondsTimeout;
    SetFree();
}

void BusyCounter::Wait(Take take, FreeWhen freeWhen) {
    do {
        Thread::Sleep(_millisecondsTimeout);
    } while (!TryAcquire(take, freeWhen));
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
