#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "corvantis/services/ServiceContext.h"
#include "corvantis/services/ServiceLocator.h"
#include "corvantis/services/ServiceScope.h"
#include "runtime/core/OrderedMap.h"

namespace Corvantis {

/// One service per context. The service of the current context (see `ServiceContext`) is kept apart from the table,
/// where that context may have a stale entry or none.
///
/// Both types are stored as they are named, and their default value means "none". So name an object by `shared_ptr`
/// or by handle, above all as a context: a raw address can come back for another object. Contexts need `std::hash`.
template <class TContext, class TService>
class ServiceLocator {
public:
    [[nodiscard]] static TService GetService() {
        const Access locator;
        return locator->currentService;
    }

    /// None when the context is unknown.
    [[nodiscard]] static TService GetService(const TContext& context) {
        TService service{};
        TryGetService(context, service);
        return service;
    }

    /// True for the current context and for any entry, even one that holds none.
    static bool TryGetService(const TContext& context, TService& service) {
        const Access locator;
        const TService* found = locator->Find(context);
        service = found ? *found : TService{};
        return found != nullptr;
    }

    [[nodiscard]] static bool HasService(const TContext& context) { return Access()->Find(context) != nullptr; }

    /// Looks at the table alone.
    [[nodiscard]] static bool HasContext(const TContext& context) { return Access()->table.Contains(context); }

    static void SetService(TService service) {
        const Access locator;
        locator->currentService = std::move(service);
    }

    static void SetService(const TContext& context, TService service) {
        const Access locator;
        if (context == locator->currentContext) {
            locator->currentService = std::move(service);
        } else {
            locator->table.Set(context, std::move(service));
        }
    }

    /// Removing the current context makes the empty one current.
    static void RemoveContext(TContext oldContext) { Access()->RemoveContext(oldContext); }

    /// Hands the service on. The new context gets an entry even when the old one had nothing.
    static void ReplaceContext(TContext oldContext, TContext newContext) {
        Access()->ReplaceContext(oldContext, newContext);
    }

    /// Refuses a context without an entry in the table, even the current one.
    static bool TryReplaceContext(TContext oldContext, TContext newContext) {
        const Access locator;
        if (!locator->table.Contains(oldContext)) return false;
        locator->ReplaceContext(oldContext, newContext);
        return true;
    }

    static ServiceScope<TService> GetServiceScope() {
        const Access locator;
        return {locator->guard, locator->currentService};
    }

    /// The empty scope when the context is unknown.
    static ServiceScope<TService> GetServiceScope(const TContext& context) {
        const Access locator;
        const TService* found = locator->Find(context);
        if (!found) return {};
        return {locator->guard, *found};
    }

    static bool TryGetServiceScope(const TContext& context, ServiceScope<TService>& serviceScope) {
        serviceScope = GetServiceScope(context);
        return static_cast<bool>(serviceScope);
    }

    /// A snapshot of the table, entries that hold none included. A fresh locator has one, for the empty context.
    [[nodiscard]] static std::vector<TService> GetServicesEnumerable() {
        const Access locator;
        std::vector<TService> services;
        for (const auto& [context, service] : locator->table) services.push_back(service);
        return services;
    }

private:
    struct State final : IContextSubscriber<TContext> {
        AsyncClass guard;
        OrderedMap<TContext, TService> table;
        TService currentService{};
        TContext currentContext{};

        [[nodiscard]] const TService* Find(const TContext& context) const {
            return context == currentContext ? &currentService : table.Find(context);
        }

        [[nodiscard]] TService Filed(const TContext& context) const {
            const TService* found = table.Find(context);
            return found ? *found : TService{};
        }

        void SetContext(const TContext& context) override {
            const BusyScope hold = guard.GetBusyScope();
            TService next = Filed(context);
            table.Set(currentContext, std::exchange(currentService, std::move(next)));
            currentContext = context;
        }

        void ReplaceContext(const TContext& oldContext, const TContext& newContext) override {
            const BusyScope hold = guard.GetBusyScope();
            TService filed = table.Take(oldContext).value_or(TService{});
            const bool isCurrent = oldContext == currentContext;
            table.Set(newContext, isCurrent ? currentService : std::move(filed));
            if (isCurrent) currentContext = newContext;
        }

        void RemoveContext(const TContext& oldContext) override {
            const BusyScope hold = guard.GetBusyScope();
            table.Remove(oldContext);
            if (!(oldContext == currentContext)) return;
            currentContext = {};
            currentService = Filed(currentContext);
        }

        void RemoveAllContext() override {
            const BusyScope hold = guard.GetBusyScope();
            table.Clear();
            currentContext = {};
            currentService = {};
        }
    };

    /// Subscribes on first use, and catches up with the context that is current by then.
    struct Subscribed {
        std::shared_ptr<State> state = std::make_shared<State>();

        Subscribed() {
            ServiceContext<TContext>::AddSubscriber(state);
            state->SetContext(ServiceContext<TContext>::CurrentContext());
        }
    };

    /// The state, under its guard.
    class Access {
    public:
        State* operator->() const { return &_state; }

    private:
        State& _state = *Static<Subscribed>().state;
        BusyScope _hold = _state.guard.GetBusyScope();
    };
};

}  // namespace Corvantis
