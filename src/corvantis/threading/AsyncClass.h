#pragma once

#include "corvantis/threading/BusyCounter.h"

namespace Corvantis {

using AsyncClassBusyScope = BusyScope;
/// A scope may be kept across a suspension and released on another thread.
using AsyncClassAsyncBusyScope = BusyScope;

/// A busy counter on its own: the base of objects that guard their state, or a "this work is running" mark.
/// With `ignoreThreadId` even the owner does not re-enter, so a waiting take by a holder never returns.
class AsyncClass : public BusyCounter {
public:
    explicit AsyncClass(int millisecondsTimeout = 1) : BusyCounter(millisecondsTimeout) {}

    [[nodiscard]] bool TrySetBusy(bool ignoreThreadId = false) {
        return TryAcquire(ignoreThreadId ? Take::Exclusive : Take::Reentrant, FreeWhen::BelowOne);
    }

    void SetBusy(bool ignoreThreadId = false) {
        if (ignoreThreadId) {
            Acquire(Take::Exclusive, FreeWhen::BelowOne);
        } else {
            Acquire(Take::Reentrant, FreeWhen::Zero);
        }
    }

    AsyncClassBusyScope GetBusyScope(bool ignoreThreadId = false) {
        SetBusy(ignoreThreadId);
        return BusyScope(*this);
    }

    /// Makes one attempt; the scope tests false when it failed.
    AsyncClassBusyScope TryGetBusyScope(bool ignoreThreadId = false) {
        return TrySetBusy(ignoreThreadId) ? BusyScope(*this) : BusyScope();
    }

    AsyncClassAsyncBusyScope GetAsyncBusyScope(bool ignoreThreadId = false) { return GetBusyScope(ignoreThreadId); }
    AsyncClassAsyncBusyScope TryGetAsyncBusyScope(bool ignoreThreadId = false) {
        return TryGetBusyScope(ignoreThreadId);
    }
};

}  // namespace Corvantis
