#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "corvantis/services/ServiceSlot.h"
#include "runtime/core/Static.h"

namespace Corvantis {

/// `ServiceLocator<T>` is the one process-wide slot of a service type and `ServiceLocator<>` a facade over all slots.
/// `ServiceLocator<Context, T>` keeps a service per context: see `ContextServiceLocator.h`.
template <class First = void, class Second = void>
class ServiceLocator;

/// Makes a plain record a service that is copied in and out. Say so right after the record:
/// `template <> inline constexpr bool Corvantis::IS_VALUE_SERVICE<Settings> = true;`
template <class T>
inline constexpr bool IS_VALUE_SERVICE = false;

namespace Internal {

/// Reaches the context-keyed locator of a service through its plain one. Users include `ContextServiceLocator.h`.
template <class Held>
struct ContextShortcuts {
    template <class TContext>
    using In = ServiceLocator<TContext, Held>;

    template <class TContext>
    static void SetService(Held service) {
        In<TContext>::SetService(std::move(service));
    }
    template <class TContext>
    static void SetService(const TContext& context, Held service) {
        In<TContext>::SetService(context, std::move(service));
    }
    template <class TContext>
    [[nodiscard]] static Held GetService() {
        return In<TContext>::GetService();
    }
    template <class TContext>
    [[nodiscard]] static Held GetService(const TContext& context) {
        return In<TContext>::GetService(context);
    }
    template <class TContext>
    [[nodiscard]] static bool HasService(const TContext& context) {
        return In<TContext>::HasService(context);
    }
    template <class TContext>
    [[nodiscard]] static bool HasContext(const TContext& context) {
        return In<TContext>::HasContext(context);
    }
    template <class TContext>
    static void ReplaceContext(const TContext& oldContext, const TContext& newContext) {
        In<TContext>::ReplaceContext(oldContext, newContext);
    }
    template <class TContext>
    static bool TryReplaceContext(const TContext& oldContext, const TContext& newContext) {
        return In<TContext>::TryReplaceContext(oldContext, newContext);
    }
    template <class TContext>
    static auto GetServiceScope() {
        return In<TContext>::GetServiceScope();
    }
    template <class TContext>
    static auto GetServiceScope(const TContext& context) {
        return In<TContext>::GetServiceScope(context);
    }
};

}  // namespace Internal

/// The slot of a service that has identity. It is found only under the very type that it was registered under
/// (`const` aside). A `shared_ptr` is kept alive by the slot; a raw pointer is borrowed, and its owner unregisters it.
template <class TService>
class ServiceLocator<TService, void> : public Internal::ContextShortcuts<std::shared_ptr<TService>> {
public:
    /// Null when nothing is registered. Cheap enough for inner loops.
    [[nodiscard]] static TService* Instance() { return static_cast<TService*>(Slot().Get()); }
    [[nodiscard]] static bool HasInstance() { return Instance() != nullptr; }
    [[nodiscard]] static bool IsRegistered(const TService* service) { return service && service == Instance(); }

    /// The registered service; throws when there is none.
    [[nodiscard]] static TService& Require() {
        TService* service = Instance();
        if (!service) Internal::ThrowMissingService<Plain>();
        return *service;
    }

    static bool TryGet(TService*& service) { return (service = Instance()) != nullptr; }

    /// The registered service, or else a new `T`.
    template <class T = TService>
    static TService& Get() {
        TService* service = Instance();
        return service ? *service : Create<T>();
    }

    /// Registers a new `T`, owned by the slot, over whatever was there.
    template <class T = TService>
    static TService& Create() {
        return *Register(std::make_shared<T>());
    }

    static TService* Register(std::shared_ptr<TService> service) {
        ReplaceService(std::move(service));
        return Instance();
    }
    static TService* Register(TService* service) { return Register(Borrow(service)); }

    /// Never overwrites.
    static bool TryRegister(std::shared_ptr<TService> service) { return Slot().TryRegister(Erase(std::move(service))); }
    static bool TryRegister(TService* service) { return TryRegister(Borrow(service)); }

    /// Returns what the slot held before.
    static std::shared_ptr<TService> ReplaceService(std::shared_ptr<TService> service) {
        return std::static_pointer_cast<TService>(Slot().Exchange(Erase(std::move(service))));
    }
    static std::shared_ptr<TService> ReplaceService(TService* service) { return ReplaceService(Borrow(service)); }

    /// Empties the slot only while it holds `service`.
    static bool TryUnRegister(const TService* service) { return Slot().TryUnRegister(service); }
    static void UnRegister(const TService* service) { TryUnRegister(service); }
    static void UnRegister() { Slot().Exchange(nullptr); }

private:
    using Plain = std::remove_const_t<TService>;

    static Internal::ServiceSlot& Slot() { return Static<Internal::ServiceSlot, Plain>(); }

    static std::shared_ptr<TService> Borrow(TService* service) { return {std::shared_ptr<void>(), service}; }
    static std::shared_ptr<void> Erase(std::shared_ptr<TService> service) {
        return std::const_pointer_cast<Plain>(std::move(service));
    }
};

/// The slot of a plain record. It is never empty: it starts with the default value and goes back to it.
template <class TService>
    requires IS_VALUE_SERVICE<TService>
class ServiceLocator<TService, void> : public Internal::ContextShortcuts<TService> {
public:
    [[nodiscard]] static TService Instance() { return Slot().ReadValue(); }
    [[nodiscard]] static bool HasInstance() { return true; }
    [[nodiscard]] static bool IsRegistered(const TService& service) { return Instance() == service; }
    [[nodiscard]] static TService Require() { return Instance(); }

    static bool TryGet(TService& service) {
        service = Instance();
        return true;
    }

    template <class T = TService>
    static TService Get() {
        return Instance();
    }

    template <class T = TService>
    static TService Create() {
        return Register(T());
    }

    static TService Register(const TService& service) {
        Slot().SetValue(service);
        return service;
    }

    static bool TryRegister(const TService&) { return false; }
    static TService ReplaceService(const TService& service) { return Slot().Exchange(service); }

    static bool TryUnRegister(const TService& service) {
        if (!IsRegistered(service)) return false;
        UnRegister();
        return true;
    }
    static void UnRegister(const TService& service) { TryUnRegister(service); }
    static void UnRegister() { Slot().SetValue({}); }

private:
    static AsyncValue<TService>& Slot() { return Static<AsyncValue<TService>, ServiceLocator>(); }
};

/// The same operations with the service type on the call. That type is always named, never taken from the object.
template <>
class ServiceLocator<void, void> {
public:
    template <class TService, class TConcrete = TService>
    static decltype(auto) Get() {
        return ServiceLocator<TService>::template Get<TConcrete>();
    }

    /// Fills `service`; throws when none is registered.
    template <class TService>
    static void Get(TService*& service) {
        service = &ServiceLocator<TService>::Require();
    }
    template <class TService>
        requires IS_VALUE_SERVICE<TService>
    static void Get(TService& service) {
        service = ServiceLocator<TService>::Instance();
    }

    template <class TService>
    static void GetOrCreate(TService*& service) {
        service = &Get<TService>();
    }

    template <class TService>
    static bool TryGet(TService*& service) {
        return ServiceLocator<TService>::TryGet(service);
    }

    template <class TService, class TConcrete = TService>
    static decltype(auto) Create() {
        return ServiceLocator<TService>::template Create<TConcrete>();
    }

    template <class TService, class Service>
    static bool TryRegisterAsService(Service service) {
        return ServiceLocator<TService>::TryRegister(std::move(service));
    }

    template <class TService, class Service>
    static auto RegisterAsService(Service service) {
        return ServiceLocator<TService>::Register(std::move(service));
    }

    template <class TService, class Service>
    static bool TryUnRegisterAsService(const Service& service) {
        return ServiceLocator<TService>::TryUnRegister(service);
    }

    template <class TService, class Service>
    static void UnRegisterAsService(const Service& service) {
        ServiceLocator<TService>::UnRegister(service);
    }

    template <class TService, class Service>
    static auto ReplaceService(Service service) {
        return ServiceLocator<TService>::ReplaceService(std::move(service));
    }
};

}  // namespace Corvantis
