#pragma once

#include "corvantis/allocator/memory/AllocatorManager.h"

/// Throughout the library, an operation that is given an allocator trusts it, and one that is not finds the allocator
/// by the id in its own pointer. Only the first kind works on a copied allocator.
namespace Corvantis::MemoryAllocator {

template <class T = void>
class Ptr;

/// A `MemPtr` with the address that it had at one version of its allocator. The default is invalid, and resolves to
/// null. Copies name the same block, and exactly one of them disposes it.
template <>
class Ptr<void> {
public:
    static constexpr bool HOLDS_ADDRESS = true;

    Ptr() = default;
    Ptr(MemPtr memPtr) : _memPtr(memPtr) {}
    Ptr(uint16_t version, std::byte* cachedPtr, MemPtr memPtr)
        : _version(version), _cachedPtr(cachedPtr), _memPtr(memPtr) {}
    /// Resolved at once.
    Ptr(const Allocator& allocator, MemPtr memPtr) : Ptr(allocator.Version(), allocator.GetUnsafePtr(memPtr), memPtr) {}

    [[nodiscard]] const MemPtr& GetMemPtr() const { return _memPtr; }
    [[nodiscard]] bool IsValid() const { return _memPtr.IsValid(); }
    /// Whether the cached address holds for this allocator.
    [[nodiscard]] bool IsValid(const Allocator& allocator) const { return _version == allocator.Version(); }
    [[nodiscard]] Allocator& GetAllocator() const { return _memPtr.GetAllocator(); }

    [[nodiscard]] std::byte* GetPtr(const Allocator& allocator) const {
        if (!IsValid(allocator)) [[unlikely]]
            Refresh(allocator);
        return _cachedPtr;
    }
    [[nodiscard]] std::byte* GetPtr() const { return GetPtr(GetAllocator()); }

    template <class T>
    [[nodiscard]] T* GetPtr(const Allocator& allocator) const {
        return ValueAt<T>(GetPtr(allocator));
    }
    /// The index is not checked.
    template <class T>
    [[nodiscard]] T& Get(const Allocator& allocator, int32_t index = 0) const {
        return (&Require(GetPtr<T>(allocator)))[index];
    }
    template <class T>
    [[nodiscard]] T& Get(int32_t index = 0) const {
        return Get<T>(GetAllocator(), index);
    }

    void Dispose(Allocator& allocator) { allocator.Free(std::exchange(*this, {})._memPtr); }
    void Dispose() { Dispose(GetAllocator()); }

    bool operator==(const Ptr& other) const { return _memPtr == other._memPtr; }

private:
    [[gnu::noinline]] void Refresh(const Allocator& allocator) const {
        if (!IsValid()) return;
        _cachedPtr = allocator.GetUnsafePtr(_memPtr);
        _version = allocator.Version();
    }

    // The padding is spelled out and zero, because sets compare pointers by their bytes.
    mutable uint16_t _version = 0;
    [[maybe_unused]] uint16_t _padding[3] = {};
    mutable Unaligned<std::byte*> _cachedPtr;
    MemPtr _memPtr;
    [[maybe_unused]] uint32_t _tailPadding = 0;
};

static_assert(sizeof(Ptr<>) == 32 && Resident<Ptr<>>);

/// The same bytes, with the type of what they name.
template <class T>
class Ptr : public Ptr<> {
public:
    using Ptr<>::Ptr;
    Ptr(const Ptr<>& untyped) : Ptr<>(untyped) {}

    /// Room for one `T`, not cleared.
    [[nodiscard]] static Ptr Create(Allocator& allocator = AllocatorManager::CurrentAllocator()) {
        return {allocator, allocator.Alloc<T>()};
    }
    [[nodiscard]] static Ptr Create(Allocator& allocator, const T& value) {
        return {allocator, allocator.AllocValue(value)};
    }

    [[nodiscard]] T* GetPtr(const Allocator& allocator) const { return Ptr<>::GetPtr<T>(allocator); }
    [[nodiscard]] T* GetPtr() const { return GetPtr(GetAllocator()); }
    [[nodiscard]] T& GetValue(const Allocator& allocator, int32_t index = 0) const { return Get<T>(allocator, index); }
    [[nodiscard]] T& GetValue(int32_t index = 0) const { return Get<T>(index); }

    template <class Other>
    [[nodiscard]] Ptr<Other> ToCachedPtr() const {
        return static_cast<const Ptr<>&>(*this);
    }
};

}  // namespace Corvantis::MemoryAllocator
