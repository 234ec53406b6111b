#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "runtime/core/Delegate.h"

inline namespace Runtime {

/// Keeps a handler subscribed. Once it has ended the handler is never called, not even by a raise in progress.
/// It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    /// A subscription to anything: `end` runs once, when it ends.
    explicit Subscription(Action end) : _end(std::move(end)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Dispose(); }

    explicit operator bool() const { return static_cast<bool>(_end); }

    void Dispose();

private:
    Action _end;
};

/// Subscriptions that end together, latest first: `_subscriptions += door.Opened.Subscribe(this, &Alarm::Ring);`
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(Subscriptions&&) noexcept = default;
    ~Subscriptions() { Clear(); }

    void operator+=(Subscription subscription) { _items.push_back(std::move(subscription)); }
    void Clear();

    [[nodiscard]] bool IsEmpty() const { return _items.empty(); }

private:
    std::vector<Subscription> _items;
};

namespace Detail {

/// The handler list of an `Event`. A raise shares the list; a change made meanwhile works on a copy.
class EventBase {
public:
    EventBase() = default;
    /// The copy starts with the same handlers and goes its own way.
    EventBase(const EventBase& other);
    EventBase(EventBase&&) noexcept = default;
    EventBase& operator=(EventBase other) noexcept;

    /// How many handlers a raise would call.
    [[nodiscard]] int Count() const;
    [[nodiscard]] bool HasHandlers() const;

    void Clear();

protected:
    struct Handler {
        BoundCall call;
        /// Set only for a scoped handler; turns false when its subscription ends.
        std::shared_ptr<bool> subscribed;

        [[nodiscard]] bool IsAlive() const { return call.guard.IsAlive() && (!subscribed || *subscribed); }
    };
    using HandlerList = std::vector<Handler>;

    [[nodiscard]] std::shared_ptr<const HandlerList> Snapshot() const { return _state ? _state->handlers : nullptr; }

    void AddCall(BoundCall call);
    void RemoveCall(const BoundCall& call);
    Subscription SubscribeCall(BoundCall call);

private:
    struct State {
        std::shared_ptr<HandlerList> handlers;

        void Append(Handler handler);
        void RemoveAt(size_t index);
        void DropDead();
    };

    State& EnsureState();

    std::shared_ptr<State> _state;
};

}  // namespace Detail

/// Calls its handlers in the order in which they were added; one may be added several times.
/// A raise allocates nothing and walks a snapshot: a handler added meanwhile waits for the next raise, and one that is
/// merely `Remove`d still gets this one. An exception stops the raise. A handler may destroy the event.
template <class... Args>
class Event : public Detail::EventBase {
public:
    using Callback = Delegate<void(Args...)>;

    Subscription Subscribe(Callback callback) { return SubscribeCall(std::move(callback._call)); }

    template <class Target, class Method>
    Subscription Subscribe(Target* target, Method method) {
        return Subscribe(Callback(target, method));
    }

    /// Adds a handler until it is removed or its guard dies. Outside the framework, prefer `Subscribe`.
    void Add(Callback callback) { AddCall(std::move(callback._call)); }
    /// Removes the last equal handler, if there is one.
    void Remove(const Callback& callback) { RemoveCall(callback._call); }

    void Invoke(Args... args) const {
        const auto handlers = Snapshot();
        if (!handlers) return;
        for (const Handler& handler : *handlers) {
            if (handler.IsAlive()) Callback::Call(handler.call, args...);
        }
    }

    /// Hands each live handler of a snapshot to `visit`, for a caller that catches per handler.
    template <class Visit>
    void ForEach(Visit visit) const {
        const auto handlers = Snapshot();
        if (!handlers) return;
        for (const Handler& handler : *handlers) {
            if (handler.IsAlive()) visit([&handler](Args... args) { Callback::Call(handler.call, args...); });
        }
    }
};

}  // namespace Runtime
