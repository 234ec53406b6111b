#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "corvantis/services/ServiceLocator.h"
#include "corvantis/threading/AsyncClass.h"
#include "runtime/core/Exception.h"
#include "runtime/core/Static.h"

namespace Corvantis {

/// Hears of every change to the contexts of one type.
template <class TContext>
class IContextSubscriber {
public:
    virtual ~IContextSubscriber() = default;

    virtual void SetContext(const TContext& context) = 0;
    virtual void ReplaceContext(const TContext& oldContext, const TContext& newContext) = 0;
    virtual void RemoveContext(const TContext& oldContext) = 0;
    virtual void RemoveAllContext() = 0;
};

/// The process-wide current context of one type; `TContext{}` is the empty one. Changing it switches the current
/// service of every `ServiceLocator<TContext, …>` at once. A subscriber that throws stops the notification.
template <class TContext>
class ServiceContext {
public:
    using Subscriber = IContextSubscriber<TContext>;

    /// Makes the earlier context current again when it ends.
    class [[nodiscard]] ContextScope {
    public:
        explicit ContextScope(TContext previousContext) : _previousContext(std::move(previousContext)) {}
        ContextScope(ContextScope&& other) noexcept : _previousContext(std::exchange(other._previousContext, {})) {}
        ~ContextScope() { Dispose(); }

        void Dispose() {
            if (auto previous = std::exchange(_previousContext, {})) SetContext(std::move(*previous));
        }

    private:
        std::optional<TContext> _previousContext;
    };

    [[nodiscard]] static TContext CurrentContext() {
        const BusyScope hold = Shared().guard.GetBusyScope();
        return Shared().current;
    }

    /// Subscribers are called in this order and are never removed.
    static void AddSubscriber(std::shared_ptr<Subscriber> subscriber) {
        if (!subscriber) throw ArgumentNullException("subscriber");
        const BusyScope hold = Shared().guard.GetBusyScope();
        Shared().subscribers.push_back(std::move(subscriber));
    }

    template <class T>
    static void AddSubscriber() {
        AddSubscriber(std::make_shared<T>());
    }

    /// Tells nobody when the context is current already.
    static void SetContext(TContext newContext) {
        const BusyScope hold = Shared().guard.GetBusyScope();
        if (Shared().current == newContext) return;
        Shared().current = newContext;
        Notify(&Subscriber::SetContext, newContext);
    }

    static void ReplaceContext(TContext oldContext, TContext newContext) {
        const BusyScope hold = Shared().guard.GetBusyScope();
        if (Shared().current == oldContext) Shared().current = newContext;
        Notify(&Subscriber::ReplaceContext, oldContext, newContext);
    }

    static void RemoveContext(TContext oldContext) {
        const BusyScope hold = Shared().guard.GetBusyScope();
        if (Shared().current == oldContext) Shared().current = {};
        Notify(&Subscriber::RemoveContext, oldContext);
    }

    static void RemoveAllContext() {
        const BusyScope hold = Shared().guard.GetBusyScope();
        Shared().current = {};
        Notify(&Subscriber::RemoveAllContext);
    }

    static ContextScope GetContextScope(TContext newContext) {
        TContext previous = CurrentContext();
        SetContext(std::move(newContext));
        return ContextScope(std::move(previous));
    }

    template <class TService>
    static void SetService(TService service) {
        ServiceLocator<TContext, TService>::SetService(std::move(service));
    }

    template <class TService>
    [[nodiscard]] static TService GetService() {
        return ServiceLocator<TContext, TService>::GetService();
    }

private:
    struct State {
        AsyncClass guard;
        std::vector<std::shared_ptr<Subscriber>> subscribers;
        TContext current{};
    };

    static State& Shared() { return Static<State>(); }

    static void Notify(auto method, const auto&... contexts) {
        const auto& subscribers = Shared().subscribers;
        // By index: a subscriber may bring a new locator to life, which subscribes.
        for (size_t i = 0; i < subscribers.size(); ++i) (*subscribers[i].*method)(contexts...);
    }
};

}  // namespace Corvantis
