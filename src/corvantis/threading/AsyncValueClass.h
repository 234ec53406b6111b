#pragma once

#include "corvantis/threading/AsyncValue.h"
#include "runtime/core/Exception.h"

namespace Corvantis {

template <class T>
class AsyncValueClass;

/// One hold on an `AsyncValueClass`, and the way to its value. It must not outlive the holder.
template <class T>
class [[nodiscard]] AsyncValueClassBusyScope {
public:
    AsyncValueClassBusyScope() = default;

    /// Waits for the holder. A scope that is born disposed takes nothing and releases nothing.
    explicit AsyncValueClassBusyScope(AsyncValueClass<T>* asyncValue, bool isDisposed = false)
        : _asyncValue(asyncValue) {
        if (isDisposed) return;
        Require(asyncValue, "asyncValue").SetBusy();
        _hold = BusyScope(*asyncValue);
    }

    /// False for the scope of a failed attempt.
    explicit operator bool() const { return _asyncValue != nullptr; }

    [[nodiscard]] T& Value() const { return Require(_asyncValue, "asyncValue").value; }

    void Dispose() { _hold.Dispose(); }

private:
    friend class AsyncValueClass<T>;

    AsyncValueClass<T>* _asyncValue = nullptr;
    BusyScope _hold;
};

template <class T>
using AsyncValueClassAsyncBusyScope = AsyncValueClassBusyScope<T>;

/// A guarded value that several users reach, each through a scope: `const auto scope = model.GetBusyScope();`
template <class T>
class AsyncValueClass : public AsyncValue<T> {
public:
    using Scope = AsyncValueClassBusyScope<T>;
    using AsyncValue<T>::AsyncValue;

    Scope GetBusyScope(bool isDisposed = false) { return Scope(this, isDisposed); }

    /// Makes one attempt; the scope tests false when it failed. With `isDisposed` the hold stays until `SetFree`.
    Scope TryGetBusyScope(bool isDisposed = false) {
        if (!this->TrySetBusy()) return {};
        Scope scope(this, true);
        if (!isDisposed) scope._hold = BusyScope(*this);
        return scope;
    }

    Scope GetAsyncBusyScope(bool isDisposed = false) { return GetBusyScope(isDisposed); }
    Scope TryGetBusyScopeAsync(bool isDisposed = false) { return TryGetBusyScope(isDisposed); }
};

}  // namespace Corvantis
