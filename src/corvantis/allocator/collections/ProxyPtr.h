#pragma once

#include "corvantis/allocator/indexer/IndexedTypes.h"
#include "corvantis/allocator/memory/IndexedPtr.h"

namespace Corvantis::MemoryAllocator {

/// A pointer to a value of any indexed type, with the proxy through which one interface of it is called:
///
///     system.Call(allocator, &IWorldSystemProxy::Update, allocator, system.indexedPtr, deltaTime);
///
/// Making one for a type that was not compiled for that interface is a `KeyNotFoundException`.
template <class TProxy>
class ProxyPtr {
public:
    static constexpr bool HOLDS_ADDRESS = true;

    ProxyPtr() = default;
    ProxyPtr(const IndexedPtr& value)
        : indexedPtr(value), _proxy(TypeIndexer::IndexedTypes::GetProxy<TProxy>(value.GetTypeIndex())) {}

    template <class TInstance>
    [[nodiscard]] static ProxyPtr Create(Allocator& allocator, const TInstance& value = TInstance()) {
        ProxyPtr result;
        result._proxy =
            TypeIndexer::IndexedTypes::GetProxy<TInstance, TProxy>();  // first, so that its failure leaks no block
        result.indexedPtr = IndexedPtr::Create(allocator, value);
        return result;
    }

    IndexedPtr indexedPtr;

    operator const IndexedPtr&() const { return indexedPtr; }
    /// The same value through another of its interfaces.
    template <class TOther>
    [[nodiscard]] ProxyPtr<TOther> ToProxy() const {
        return indexedPtr;
    }

    [[nodiscard]] bool IsCreated() const { return indexedPtr.IsCreated(); }
    [[nodiscard]] TProxy Proxy() const { return _proxy; }
    [[nodiscard]] std::byte* GetPtr(const Allocator& allocator) const { return indexedPtr.GetPtr(allocator); }
    [[nodiscard]] std::byte* GetPtr() const { return indexedPtr.GetPtr(); }

    /// `memory` only serves to reach the value; an allocator among `args` is the method's own parameter.
    template <class Owner, class Method, class... Args>
    void Call(const Allocator& memory, Method Owner::* method, Args&&... args) const {
        (Proxy().*method)(&Require(GetPtr(memory)), args...);
    }
    template <class Owner, class Method, class... Args>
    void Call(Method Owner::* method, Args&&... args) const {
        Call(indexedPtr.GetAllocator(), method, args...);
    }

    void Dispose(Allocator& allocator) { indexedPtr.Dispose(allocator); }
    void Dispose() { indexedPtr.Dispose(); }

    [[nodiscard]] int32_t GetHashCode() const {
        return CombineHashes(indexedPtr.GetMemPtr().GetHashCode(), indexedPtr.GetTypeIndex().index,
                             _proxy.FirstDelegateIndex());
    }

    bool operator==(const ProxyPtr& other) const {
        return indexedPtr == other.indexedPtr && _proxy.FirstDelegateIndex() == other._proxy.FirstDelegateIndex();
    }

private:
    TProxy _proxy;
    [[maybe_unused]] uint32_t _padding = 0;
};

}  // namespace Corvantis::MemoryAllocator
