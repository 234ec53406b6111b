#pragma once

#include <memory>
#include <utility>

#include "corvantis/events/DelayableAction.h"
#include "corvantis/services/ContextServiceLocator.h"

namespace Corvantis {

/// Deferred callbacks of the kind `TContext`, kept per service context (the game model, say): whoever changes that
/// object raises them, and its owner delivers them when it suits. Always name the object by the same type, a
/// `shared_ptr` as a rule: each type has callbacks of its own. Handlers that take the context are called first.
template <class TContext>
class CallbackService {
public:
    using ContextCallback = ActionOf<const TContext&>;

    static void Subscribe(const auto& serviceContext, ContextCallback callback) {
        GetServiceScope(serviceContext).Service()->_callbackContextEvent.SubscribeInterlocked(std::move(callback));
    }

    static void UnSubscribe(const auto& serviceContext, const ContextCallback& callback) {
        GetServiceScope(serviceContext).Service()->_callbackContextEvent.UnSubscribeInterlocked(callback);
    }

    static void Subscribe(const auto& serviceContext, Action callback) {
        GetServiceScope(serviceContext).Service()->_callbackEvent.SubscribeInterlocked(std::move(callback));
    }

    static void UnSubscribe(const auto& serviceContext, const Action& callback) {
        GetServiceScope(serviceContext).Service()->_callbackEvent.UnSubscribeInterlocked(callback);
    }

    /// Lasts as long as the result, also across `ReplaceServiceContext`.
    static Subscription SubscribeScoped(const auto& serviceContext, Action callback) {
        return GetServiceScope(serviceContext).Service()->_callbackEvent.SubscribeScoped(std::move(callback));
    }

    /// Records a callback for those who are subscribed now.
    static void DelayInvoke(const auto& serviceContext, const TContext& context) noexcept {
        try {
            const auto scope = GetServiceScope(serviceContext);
            CallbackService& service = *scope.Service();
            if (service._callbackContextEvent.HasSubscribers()) {
                service._callbackContextEvent.DelayInvokeInterlocked(context);
            }
            if (service._callbackEvent.HasSubscribers()) service._callbackEvent.DelayInvokeInterlocked();
        } catch (...) {
            // A lost notification must not undo the change that raised it.
        }
    }

    static void InvokeDelayed(const auto& serviceContext) {
        const auto scope = GetServiceScope(serviceContext);
        scope.Service()->_callbackContextEvent.InvokeDelayedInterlocked();
        scope.Service()->_callbackEvent.InvokeDelayedInterlocked();
    }

    /// Calls each handler at most once, however many callbacks were raised.
    static void InvokeDelayedOnce(const auto& serviceContext) {
        const auto scope = GetServiceScope(serviceContext);
        scope.Service()->_callbackContextEvent.InvokeDelayedOnceInterlocked();
        scope.Service()->_callbackEvent.InvokeDelayedOnceInterlocked();
    }

    /// Hands subscribers and pending callbacks on.
    template <class TServiceContext>
    static void ReplaceServiceContext(const TServiceContext& oldContext, const TServiceContext& newContext) {
        Locator<TServiceContext>::ReplaceContext(oldContext, newContext);
        EnsureService(newContext);
    }

private:
    template <class TServiceContext>
    using Locator = ServiceLocator<TServiceContext, std::shared_ptr<CallbackService>>;

    template <class TServiceContext>
    static void EnsureService(const TServiceContext& serviceContext) {
        if (Locator<TServiceContext>::GetService(serviceContext)) return;
        Locator<TServiceContext>::SetService(serviceContext, std::make_shared<CallbackService>());
    }

    template <class TServiceContext>
    static auto GetServiceScope(const TServiceContext& serviceContext) {
        // Held from before the test, so that two threads cannot both create the service.
        const auto hold = Locator<TServiceContext>::GetServiceScope();
        EnsureService(serviceContext);
        return Locator<TServiceContext>::GetServiceScope(serviceContext);
    }

    DelayableAction<TContext> _callbackContextEvent;
    DelayableAction<> _callbackEvent;
};

}  // namespace Corvantis
