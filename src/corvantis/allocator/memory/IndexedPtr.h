/*
 * Pairs an untyped pointer with the TypeIndex of its value, so that pointers to different types
 * can be kept in one form. The type is recorded at construction, and the templated readers take
 * the caller's word for it. A caller who is unsure compares GetTypeIndex with the index of the
 * expected type first.
 */
#pragma once

#include "corvantis/allocator/indexer/TypeIndex.h"
#include "corvantis/allocator/memory/Ptr.h"

namespace Corvantis::MemoryAllocator {

using TypeIndexer::TypeIndex;

/// A pointer that knows the type of its value at run time. Reading through it does not test that type.
class IndexedPtr {
public:
    static constexpr bool HOLDS_ADDRESS = true;

    IndexedPtr() = default;
    IndexedPtr(const Ptr<>& ptr, TypeIndex typeIndex) : _ptr(ptr), _typeIndex(typeIndex) {}
    // Converts implicitly, taking the index from the static type; a `Ptr<void>` is excluded
    // because it has none to offer.
    template <class T>
        requires(!std::is_void_v<T>)
    IndexedPtr(const Ptr<T>& ptr) : IndexedPtr(ptr, TypeIndex::Create<T>()) {}

    template <class T>
    [[nodiscard]] static IndexedPtr Create(const Ptr<>& ptr) {
        return {ptr, TypeIndex::Create<T>()};
    }
    template <class T>
    [[nodiscard]] static IndexedPtr Create(Allocator& allocator, const T& value = T()) {
        const TypeIndex typeIndex = TypeIndex::Create<T>();  // first, so that its failure leaks no block
        return {Ptr<T>::Create(allocator, value), typeIndex};
    }

    [[nodiscard]] bool IsCreated() const { return _ptr.IsValid(); }
    [[nodiscard]] TypeIndex GetTypeIndex() const { return _typeIndex; }
    [[nodiscard]] const MemPtr& GetMemPtr() const { return _ptr.GetMemPtr(); }
    [[nodiscard]] Allocator& GetAllocator() const { return _ptr.GetAllocator(); }
    template <class T = void>
    [[nodiscard]] Ptr<T> GetCachedPtr() const {
        return _ptr;
    }

    template <class T = std::byte>
    [[nodiscard]] T* GetPtr(const Allocator& allocator) const {
        return _ptr.GetPtr<T>(allocator);
    }
    template <class T = std::byte>
    [[nodiscard]] T* GetPtr() const {
        return GetPtr<T>(GetAllocator());
    }
    template <class T>
    [[nodiscard]] T& GetValue(const Allocator& allocator) const {
        return _ptr.Get<T>(allocator);
    }
    template <class T>
    [[nodiscard]] T& GetValue() const {
        return _ptr.Get<T>();
    }

    // Resets this pointer before freeing; the old value lives on as a temporary until Free
    // returns. Copies of the pointer are not reset, and nothing that the value itself owns is
    // disposed of here.
    void Dispose(Allocator& allocator) { allocator.Free(std::exchange(*this, {}).GetMemPtr()); }
    void Dispose() { Dispose(GetAllocator()); }

    // The same address under two type indices counts as different.
    bool operator==(const IndexedPtr& other) const { return _typeIndex == other._typeIndex && _ptr == other._ptr; }

private:
    Ptr<> _ptr;
    TypeIndex _typeIndex;
    // Keeps the tail bytes at a fixed value, since Dictionary::ContainsValue compares such
    // pointers by their bytes.
    [[maybe_unused]] uint32_t _padding = 0;
};

static_assert(sizeof(IndexedPtr) == 40);

}  // namespace Corvantis::MemoryAllocator
