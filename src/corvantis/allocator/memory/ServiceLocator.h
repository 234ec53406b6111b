#pragma once

#include "corvantis/allocator/memory/Dictionary.h"
#include "corvantis/allocator/memory/IndexedPtr.h"

namespace Corvantis::MemoryAllocator {

template <class TProxy>
class ProxyPtr;

/// The key of a service: its type, and optionally a second type that tells several of that type apart.
struct ServiceContext {
    TypeIndex typeIndex;
    TypeIndex contextTypeIndex = TypeIndex::NONE;

    ServiceContext(TypeIndex typeIndex = {}, TypeIndex contextTypeIndex = TypeIndex::NONE)
        : typeIndex(typeIndex), contextTypeIndex(contextTypeIndex) {}

    template <class T>
    [[nodiscard]] static ServiceContext Create() {
        return TypeIndex::Create<T>();
    }
    template <class T, class TContext>
    [[nodiscard]] static ServiceContext Create() {
        return {TypeIndex::Create<T>(), TypeIndex::Create<TContext>()};
    }

    [[nodiscard]] int32_t GetHashCode() const { return typeIndex ^ contextTypeIndex ^ 0x5EC0; }

    bool operator==(const ServiceContext& other) const { return BytesEqual(*this, other); }

    // The service under this key in an allocator: the current one unless another is given.

    void RegisterService(const Ptr<>& ptr, Allocator& allocator = AllocatorManager::CurrentAllocator()) const;
    void RegisterService(const IndexedPtr& indexedPtr,
                         Allocator& allocator = AllocatorManager::CurrentAllocator()) const;
    void RemoveService(Allocator& allocator = AllocatorManager::CurrentAllocator()) const;
    /// Throws when there is none.
    template <class T>
    [[nodiscard]] T& GetService(Allocator& allocator = AllocatorManager::CurrentAllocator()) const;
    /// Null when there is none.
    template <class T>
    [[nodiscard]] T* TryGetService(Allocator& allocator = AllocatorManager::CurrentAllocator()) const;
    template <class T>
    [[nodiscard]] T* GetServicePtr(Allocator& allocator = AllocatorManager::CurrentAllocator()) const;
    template <class T>
    [[nodiscard]] IndexedPtr GetServiceIndexedPtr(Allocator& allocator = AllocatorManager::CurrentAllocator()) const;
    template <class T>
    [[nodiscard]] Ptr<T> GetServiceCachedPtr(Allocator& allocator = AllocatorManager::CurrentAllocator()) const;
};

/// Finds values in an allocator by their type: `allocator.Services().GetService<World>()`. It has nothing to do with
/// the process-wide locator. Its table lies in the allocator and is copied with it, and it always works in its own
/// allocator.
///
/// It stores pointers and frees nothing. The first registration of a key stays until the key is removed.
/// Every key defaults to that of `T` without a context.
class ServiceLocator {
public:
    explicit ServiceLocator(Allocator& allocator) : _allocator(allocator) {}

    /// A further table, beside the allocator's own.
    [[nodiscard]] static ServiceLocator Create(Allocator& allocator, int32_t capacity);
    /// The same, in the current allocator.
    [[nodiscard]] static ServiceLocator Create(int32_t capacity) {
        return Create(AllocatorManager::CurrentAllocator(), capacity);
    }

    void RegisterService(ServiceContext context, const IndexedPtr& indexedPtr) {
        _typeToPtr.Add(_allocator, context, indexedPtr);
    }
    void RegisterService(const IndexedPtr& indexedPtr) { RegisterService(indexedPtr.GetTypeIndex(), indexedPtr); }
    /// The stored pointer gets the key's type index, whatever type it had.
    void RegisterPtr(ServiceContext context, const Ptr<>& ptr) { RegisterService(context, {ptr, context.typeIndex}); }
    template <class T>
    void RegisterService(const Ptr<>& ptr) {
        RegisterPtr(ServiceContext::Create<T>(), ptr);
    }
    template <class T, class TBase>
    void RegisterServiceAs(const Ptr<T>& ptr) {
        RegisterService<TBase>(ptr);
    }

    void RemoveService(ServiceContext context) { _typeToPtr.Remove(_allocator, context); }
    void RemoveService(const IndexedPtr& indexedPtr) { RemoveService(indexedPtr.GetTypeIndex()); }
    template <class T>
    void RemoveService() {
        RemoveService(ServiceContext::Create<T>());
    }

    /// Throws when there is none.
    template <class T>
    [[nodiscard]] T& GetService(ServiceContext context = ServiceContext::Create<T>()) const {
        return _typeToPtr.Item(_allocator, context).template GetValue<T>(_allocator);
    }
    /// Null when there is none.
    template <class T>
    [[nodiscard]] T* TryGetService(ServiceContext context = ServiceContext::Create<T>()) const {
        const IndexedPtr* service = _typeToPtr.Find(_allocator, context);
        return service ? service->GetPtr<T>(_allocator) : nullptr;
    }
    /// The service of the type that `proxyPtr` points to.
    template <class T, class TProxy>
    [[nodiscard]] T& GetService(const ProxyPtr<TProxy>& proxyPtr) const {
        return GetService<T>(proxyPtr.indexedPtr.GetTypeIndex());
    }
    template <class T, class TProxy>
    [[nodiscard]] T* TryGetService(const ProxyPtr<TProxy>& proxyPtr) const {
        return TryGetService<T>(proxyPtr.indexedPtr.GetTypeIndex());
    }
    /// Null when there is none. It resolves in the allocator that made the pointer: for a copy, the source.
    template <class T>
    [[nodiscard]] T* GetServicePtr(ServiceContext context = ServiceContext::Create<T>()) const {
        const IndexedPtr* service = _typeToPtr.Find(_allocator, context);
        return service ? service->GetPtr<T>() : nullptr;
    }

    template <class TBase, class T>
    [[nodiscard]] T& GetServiceAs() const {
        return GetService<T>(ServiceContext::Create<TBase>());
    }
    template <class TBase, class T>
    [[nodiscard]] T* GetServiceAsPtr() const {
        return GetServicePtr<T>(ServiceContext::Create<TBase>());
    }

    /// The pointer as it is stored; all zero when there is none.
    template <class T>
    [[nodiscard]] IndexedPtr GetServiceIndexedPtr(ServiceContext context = ServiceContext::Create<T>()) const {
        return _typeToPtr.TryGetValue(_allocator, context).value_or(IndexedPtr());
    }
    template <class T>
    [[nodiscard]] Ptr<T> GetServiceCachedPtr(ServiceContext context = ServiceContext::Create<T>()) const {
        return GetServiceIndexedPtr<T>(context).template GetCachedPtr<T>();
    }

private:
    friend class Allocator;

    using Table = Dictionary<ServiceContext, IndexedPtr>;
    static_assert(sizeof(ServiceContext) == 8 && sizeof(Table::Entry) == 56 && sizeof(Table) == 112);

    Allocator& _allocator;
    Table _typeToPtr;
};

inline ServiceLocator ServiceLocator::Create(Allocator& allocator, int32_t capacity) {
    ServiceLocator locator(allocator);
    locator._typeToPtr = {allocator, capacity};
    return locator;
}

inline void ServiceContext::RegisterService(const Ptr<>& ptr, Allocator& allocator) const {
    allocator.Services().RegisterPtr(*this, ptr);
}
inline void ServiceContext::RegisterService(const IndexedPtr& indexedPtr, Allocator& allocator) const {
    allocator.Services().RegisterService(*this, indexedPtr);
}
inline void ServiceContext::RemoveService(Allocator& allocator) const {
    allocator.Services().RemoveService(*this);
}
template <class T>
T& ServiceContext::GetService(Allocator& allocator) const {
    return allocator.Services().GetService<T>(*this);
}
template <class T>
T* ServiceContext::TryGetService(Allocator& allocator) const {
    return allocator.Services().TryGetService<T>(*this);
}
template <class T>
T* ServiceContext::GetServicePtr(Allocator& allocator) const {
    return allocator.Services().GetServicePtr<T>(*this);
}
template <class T>
IndexedPtr ServiceContext::GetServiceIndexedPtr(Allocator& allocator) const {
    return allocator.Services().GetServiceIndexedPtr<T>(*this);
}
template <class T>
Ptr<T> ServiceContext::GetServiceCachedPtr(Allocator& allocator) const {
    return allocator.Services().GetServiceCachedPtr<T>(*this);
}

}  // namespace Corvantis::MemoryAllocator
