#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "runtime/core/Exception.h"
#include "runtime/core/Lifetime.h"

inline namespace Runtime {

namespace Detail {

/// A delegate without its signature, so that events can store and compare handlers outside any template.
struct BoundCall {
    using Thunk = void (*)();

    Thunk thunk = nullptr;
    void* target = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> method{};
    std::shared_ptr<void> closure;
    LifetimeGuard guard;

    bool operator==(const BoundCall&) const = default;

    template <class Method>
    void SetMethod(Method value) {
        static_assert(sizeof(Method) <= sizeof(method));
        std::memcpy(method.data(), &value, sizeof(Method));
    }

    template <class Method>
    [[nodiscard]] Method GetMethod() const {
        Method value;
        std::memcpy(&value, method.data(), sizeof(Method));
        return value;
    }
};

}  // namespace Detail

template <class Signature>
class Delegate;

/// A callable that can be compared and that knows when its owner is gone.
///
///     Action a{this, &Door::Open};        // equal to any other made from the same object and method; no allocation
///     Action b{Guard(), [this] { … }};    // never called once the guard's owner is destroyed
///     Action c = [] { … };                // equal only to its own copies, which share its captures
///
/// A method of an object that has `Guard()` (see `Guarded`) is guarded without asking. Calling an empty delegate
/// throws; calling an expired one does nothing, or throws if it would have to return a value.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Target, class Class, class Method>
        requires std::is_invocable_r_v<Result, Method Class::*, Target*, Args...>
    Delegate(Target* target, Method Class::* method) {
        using Owner = std::conditional_t<std::is_const_v<Target>, const Class, Class>;
        _call.target = const_cast<Class*>(static_cast<Owner*>(&Require(target)));
        _call.SetMethod(method);
        SetThunk([](const Detail::BoundCall& call, Args... args) -> Result {
            return static_cast<Result>(std::invoke(call.GetMethod<Method Class::*>(), static_cast<Owner*>(call.target),
                                                   std::forward<Args>(args)...));
        });
        if constexpr (requires { LifetimeGuard(target->Guard()); }) _call.guard = target->Guard();
    }

    template <class Function>
        requires(!std::same_as<Function, Delegate> && std::is_invocable_r_v<Result, Function&, Args...>)
    Delegate(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            if (!function) return;
            _call.SetMethod(function);
            SetThunk([](const Detail::BoundCall& call, Args... args) -> Result {
                return static_cast<Result>(call.GetMethod<Function>()(std::forward<Args>(args)...));
            });
        } else {
            _call.closure = std::make_shared<Function>(std::move(function));
            SetThunk([](const Detail::BoundCall& call, Args... args) -> Result {
                // The closure may overwrite the very delegate that is running it.
                const auto closure = std::static_pointer_cast<Function>(call.closure);
                return static_cast<Result>(std::invoke(*closure, std::forward<Args>(args)...));
            });
        }
    }

    Delegate(LifetimeGuard guard, Delegate function) : _call(std::move(function._call)) {
        _call.guard = std::move(guard);
    }

    Delegate(const Delegate&) = default;
    Delegate(Delegate&& other) noexcept : _call(std::exchange(other._call, {})) {}
    Delegate& operator=(Delegate other) noexcept {
        std::swap(_call, other._call);
        return *this;
    }

    /// True when it is set and its owner lives.
    explicit operator bool() const { return _call.thunk && _call.guard.IsAlive(); }

    bool operator==(const Delegate&) const = default;

    Result operator()(Args... args) const {
        if (!_call.thunk) ThrowNullReference("delegate");
        if (!_call.guard.IsAlive()) {
            if constexpr (std::is_void_v<Result>) {
                return;
            } else {
                throw ObjectDisposedException("delegate");
            }
        }
        return Call(_call, std::forward<Args>(args)...);
    }

    /// Calls it unless it is empty or expired.
    void TryInvoke(Args... args) const {
        if (*this) Call(_call, std::forward<Args>(args)...);
    }

private:
    template <class...>
    friend class Event;

    using Thunk = Result (*)(const Detail::BoundCall&, Args...);

    static Result Call(const Detail::BoundCall& call, Args... args) {
        return reinterpret_cast<Thunk>(call.thunk)(call, std::forward<Args>(args)...);
    }

    void SetThunk(Thunk thunk) { _call.thunk = reinterpret_cast<Detail::BoundCall::Thunk>(thunk); }

    Detail::BoundCall _call;
};

using Action = Delegate<void()>;

template <class... Args>
using ActionOf = Delegate<void(Args...)>;

}  // namespace Runtime
