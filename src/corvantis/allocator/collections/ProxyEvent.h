#pragma once

#include "corvantis/allocator/collections/HashSet.h"
#include "corvantis/allocator/collections/ProxyPtr.h"

namespace Corvantis::MemoryAllocator {

/// An event in allocator memory: a set of subscribers, called in slot order. It owns the set, not the subscribers.
/// They are told apart by their bytes, cache included, so one whose cache a call has refreshed (after an allocator
/// copy) no longer matches the value with which it subscribed. Do not change it during a call.
template <class TProxy>
class ProxyEvent : public Enumerable<ProxyEvent<TProxy>> {
public:
    using Subscriber = ProxyPtr<TProxy>;

    static constexpr bool HOLDS_ADDRESS = true;
    static_assert(sizeof(Subscriber) == 48 && std::has_unique_object_representations_v<Subscriber>);

    ProxyEvent() = default;
    ProxyEvent(Allocator& allocator, int32_t capacity) : _proxies(allocator, capacity) {}

    [[nodiscard]] bool IsCreated() const { return _proxies.IsCreated(); }
    [[nodiscard]] Allocator& GetAllocator() const { return _proxies.GetAllocator(); }
    [[nodiscard]] auto GetPlaces(const Allocator& allocator) const { return _proxies.GetPlaces(allocator); }

    /// Each tells whether it changed anything.
    bool Subscribe(Allocator& allocator, const Subscriber& proxyPtr) { return _proxies.Add(allocator, proxyPtr); }
    bool Subscribe(const Subscriber& proxyPtr) { return _proxies.Add(proxyPtr); }
    bool UnSubscribe(const Allocator& allocator, const Subscriber& proxyPtr) {
        return _proxies.Remove(allocator, proxyPtr);
    }
    bool UnSubscribe(const Subscriber& proxyPtr) { return _proxies.Remove(proxyPtr); }

    /// `ProxyPtr::Call` for each subscriber. An exception stops the walk.
    template <class Owner, class Method, class... Args>
    void Call(const Allocator& memory, Method Owner::* method, Args&&... args) const {
        for (const Subscriber& subscriber : this->GetEnumerator(memory)) subscriber.Call(memory, method, args...);
    }
    template <class Owner, class Method, class... Args>
    void Call(Method Owner::* method, Args&&... args) const {
        for (const Subscriber& subscriber : *this) subscriber.Call(method, args...);
    }

    void Dispose(Allocator& allocator) { _proxies.Dispose(allocator); }
    void Dispose() { _proxies.Dispose(); }

private:
    HashSet<Subscriber> _proxies;
};

}  // namespace Corvantis::MemoryAllocator
