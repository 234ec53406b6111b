#pragma once

#include "corvantis/allocator/collections/ProxyPtr.h"
#include "corvantis/allocator/memory/ServiceLocator.h"

/// The services of an allocator, reached from the allocator itself or from its id:
///
///     ServiceLocatorExt::GetService<World>(worldId)
///
/// An id that is not registered is an `ArgumentException`.
namespace Corvantis::MemoryAllocator::ServiceLocatorExt {

[[nodiscard]] inline ServiceLocator& Of(const Allocator& allocator) {
    return allocator.Services();
}
[[nodiscard]] inline ServiceLocator& Of(const AllocatorId& allocatorId) {
    return AllocatorManager::GetAllocator(allocatorId).Services();
}

/// An `Allocator` or an `AllocatorId`.
template <class TOwner>
concept Owner = requires(const TOwner& owner) { Of(owner); };

template <class T>
void RegisterService(const Owner auto& owner, const Ptr<>& ptr) {
    Of(owner).template RegisterService<T>(ptr);
}
inline void RegisterService(const Owner auto& owner, const IndexedPtr& indexedPtr) {
    Of(owner).RegisterService(indexedPtr);
}
template <class T, class TBase>
void RegisterServiceAs(const Owner auto& owner, const Ptr<T>& ptr) {
    Of(owner).template RegisterServiceAs<T, TBase>(ptr);
}

template <class T>
void RemoveService(const Owner auto& owner) {
    Of(owner).template RemoveService<T>();
}
inline void RemoveService(const Owner auto& owner, const IndexedPtr& indexedPtr) {
    Of(owner).RemoveService(indexedPtr);
}

/// Throws when there is none.
template <class T>
[[nodiscard]] T& GetService(const Owner auto& owner) {
    return Of(owner).template GetService<T>();
}
/// Null when there is none.
template <class T>
[[nodiscard]] T* TryGetService(const Owner auto& owner) {
    return Of(owner).template TryGetService<T>();
}
/// The service of the type that `proxyPtr` points to.
template <class T, class TProxy>
[[nodiscard]] T& GetService(const Owner auto& owner, const ProxyPtr<TProxy>& proxyPtr) {
    return Of(owner).template GetService<T>(proxyPtr);
}
template <class T, class TProxy>
[[nodiscard]] T* TryGetService(const Owner auto& owner, const ProxyPtr<TProxy>& proxyPtr) {
    return Of(owner).template TryGetService<T>(proxyPtr);
}
/// Sets `ptr` to the pointer as it is stored.
template <class T>
void GetService(const Owner auto& owner, Ptr<T>& ptr) {
    ptr = Of(owner).template GetServiceCachedPtr<T>();
}

template <class TBase, class T>
[[nodiscard]] T& GetServiceAs(const Owner auto& owner) {
    return Of(owner).template GetServiceAs<TBase, T>();
}
template <class TBase, class T>
[[nodiscard]] T* GetServiceAsPtr(const Owner auto& owner) {
    return Of(owner).template GetServiceAsPtr<TBase, T>();
}
template <class T>
[[nodiscard]] IndexedPtr GetServiceIndexedPtr(const Owner auto& owner) {
    return Of(owner).template GetServiceIndexedPtr<T>();
}
template <class T>
[[nodiscard]] Ptr<T> GetServiceCachedPtr(const Owner auto& owner) {
    return Of(owner).template GetServiceCachedPtr<T>();
}
template <class T>
[[nodiscard]] T* GetServicePtr(const Owner auto& owner) {
    return Of(owner).template GetServicePtr<T>();
}

}  // namespace Corvantis::MemoryAllocator::ServiceLocatorExt
