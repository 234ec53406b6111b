#pragma once

#include <memory>
#include <utility>

#include "runtime/core/Event.h"

namespace Corvantis {

/// An event that remembers its last context, and with `executeIfInvoked` hands it to whoever subscribes later.
/// The default context is a bare identity, for announcements that pass the container itself. One thread only.
template <class TContext = const void*>
class ActionContainer : public Guarded {
public:
    using Callback = ActionOf<const TContext&>;

    explicit ActionContainer(bool executeIfInvoked) : _executeIfInvoked(executeIfInvoked) {}
    ActionContainer(Callback action) { Subscribe(std::move(action)); }
    ActionContainer(const ActionContainer&) = delete;
    ActionContainer& operator=(const ActionContainer&) = delete;

    /// A handler that invokes this container, for as long as it exists.
    operator Callback() { return {this, &ActionContainer::Invoke}; }

    [[nodiscard]] bool ExecuteIfInvoked() const { return _executeIfInvoked; }
    [[nodiscard]] bool IsInvoked() const { return _isInvoked; }
    [[nodiscard]] const TContext& PreviousContext() const { return _previousContext; }

    /// The context is recorded only after the handlers have run without an exception.
    void Invoke(TContext context) {
        const LifetimeGuard guard = Guard();
        _actionEvent.Invoke(context);
        if (!guard.IsAlive()) return;
        _previousContext = std::move(context);
        _isInvoked = true;
    }

    /// Adds a handler until it is unsubscribed or its guard dies.
    void Subscribe(const Callback& action) {
        _actionEvent.Add(action);
        Replay(action);
    }

    /// Adds a handler for as long as the result lives.
    Subscription SubscribeScoped(const Callback& action) {
        Subscription subscription = _actionEvent.Subscribe(action);
        Replay(action);
        return subscription;
    }

    void UnSubscribe(const Callback& action) { _actionEvent.Remove(action); }

    /// Makes a container that does not replay, where there is none yet.
    friend void operator+=(std::shared_ptr<ActionContainer>& container, const Callback& action) {
        if (!container) container = std::make_shared<ActionContainer>(false);
        container->Subscribe(action);
    }

    friend void operator-=(const std::shared_ptr<ActionContainer>& container, const Callback& action) {
        if (container) container->UnSubscribe(action);
    }

private:
    void Replay(const Callback& action) const {
        if (_executeIfInvoked && _isInvoked) action.TryInvoke(TContext(_previousContext));
    }

    bool _executeIfInvoked = false;
    bool _isInvoked = false;
    TContext _previousContext{};
    Event<const TContext&> _actionEvent;
};

}  // namespace Corvantis
