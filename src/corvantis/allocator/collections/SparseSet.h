#pragma once

#include "corvantis/allocator/memory/MemArray.h"

namespace Corvantis::MemoryAllocator {

template <class T = void>
class SparseSet;

/// Values of one size under small ids, packed so that they are walked as one array. It grows by a fixed step.
/// A typed access names a type of exactly that size. References end at the next addition or removal.
template <>
class SparseSet<void> : public Enumerable<SparseSet<>> {
public:
    static constexpr bool HOLDS_ADDRESS = true;

    SparseSet() = default;
    /// A step of 0 stands for the capacity.
    SparseSet(Allocator& allocator, int32_t valueSize, int32_t capacity, int32_t sparseCapacity,
              int32_t expandStep = 0);
    SparseSet(int32_t valueSize, int32_t capacity, int32_t sparseCapacity, int32_t expandStep = 0)
        : SparseSet(AllocatorManager::CurrentAllocator(), valueSize, capacity, sparseCapacity, expandStep) {}

    [[nodiscard]] bool IsCreated() const { return _values.IsCreated(); }
    [[nodiscard]] int32_t Count() const { return _count; }
    [[nodiscard]] int32_t Capacity() const { return _capacity; }
    /// How many ids it can look up without growing.
    [[nodiscard]] int32_t FreeIndexesCapacity() const { return _sparseCapacity; }
    [[nodiscard]] bool IsFull() const { return _count >= _capacity; }
    [[nodiscard]] int32_t ExpandStep() const { return _expandStep; }
    [[nodiscard]] int32_t ElementSize() const { return _values.ElementSize(); }
    /// A set made with both capacities 0 does not know it until its first addition.
    [[nodiscard]] Allocator& GetAllocator() const {
        return (IsCreated() ? _values : _sparse.innerArray).GetAllocator();
    }

    template <class T = std::byte>
    [[nodiscard]] RunPlaces<T> GetPlaces(const Allocator& allocator) const {
        return _values.GetPlaces<T>(allocator, _count);
    }
    template <class T>
    [[nodiscard]] ListEnumerator<T> GetEnumerable(const Allocator& allocator) const {
        return ListEnumerator<T>(GetPlaces<T>(allocator));
    }

    /// Of the first packed value.
    template <class T = std::byte>
    [[nodiscard]] T* GetValuePtr(const Allocator& allocator) const {
        return _values.GetValuePtr<T>(allocator);
    }
    /// Test `Has` first: for an absent id this is some other value.
    template <class T = std::byte>
    [[nodiscard]] T* GetValuePtr(const Allocator& allocator, int32_t id) const {
        CheckIndex(id, _sparse.Length());
        return _values.GetValuePtr<T>(allocator, _sparse.Item(allocator, id));
    }
    template <class T>
    [[nodiscard]] T& Get(const Allocator& allocator, int32_t id) const {
        return Require(GetValuePtr<T>(allocator, id));
    }

    /// Adds the id when it is absent. Its value is then zero, unless `ClearFast` has left older bytes there.
    template <class T>
    T& EnsureGet(Allocator& allocator, int32_t id) {
        Ensure(allocator, id);
        return Get<T>(allocator, id);
    }

    [[nodiscard]] bool Has(const Allocator& allocator, int32_t id) const;
    /// The last value takes its place. An absent id is ignored.
    void RemoveSwapBack(Allocator& allocator, int32_t id);
    void Clear(Allocator& allocator);
    void ClearFast() { _count = 0; }
    /// The counters keep their last values.
    void Dispose(Allocator& allocator);

    template <class T>
    [[nodiscard]] T& Get(int32_t id) const {
        return Get<T>(GetAllocator(), id);
    }
    template <class T>
    T& EnsureGet(int32_t id) {
        return EnsureGet<T>(GetAllocator(), id);
    }
    [[nodiscard]] bool Has(int32_t id) const { return Has(GetAllocator(), id); }
    void RemoveSwapBack(int32_t id) { RemoveSwapBack(GetAllocator(), id); }
    void Clear() { Clear(GetAllocator()); }
    void Dispose() { Dispose(GetAllocator()); }

private:
    void Ensure(Allocator& allocator, int32_t id);
    [[nodiscard]] int32_t SnapCeilCapacity(int64_t capacity) const;

    int32_t _expandStep = 0;
    [[maybe_unused]] uint32_t _padding = 0;
    MemArray<> _values;
    /// The id of each packed value, and the last packed place of each id.
    MemArray<int32_t> _dense;
    MemArray<int32_t> _sparse;
    int32_t _count = 0;
    int32_t _capacity = 0;
    int32_t _sparseCapacity = 0;
    [[maybe_unused]] uint32_t _tailPadding = 0;
};

static_assert(sizeof(SparseSet<>) == 168);

/// The same bytes, with the type of the values.
template <class T>
class SparseSet : private SparseSet<>, public Enumerable<SparseSet<T>> {
    using Untyped = SparseSet<>;
    using Walks = Enumerable<SparseSet<T>>;

public:
    static constexpr bool HOLDS_ADDRESS = true;

    SparseSet() = default;
    SparseSet(Allocator& allocator, int32_t capacity, int32_t sparseCapacity, int32_t expandStep = 0)
        : Untyped(allocator, sizeof(T), capacity, sparseCapacity, expandStep) {}
    SparseSet(int32_t capacity, int32_t sparseCapacity, int32_t expandStep = 0)
        : Untyped(sizeof(T), capacity, sparseCapacity, expandStep) {}

    using Untyped::Capacity, Untyped::Count, Untyped::ElementSize, Untyped::FreeIndexesCapacity, Untyped::IsFull;
    using Untyped::Clear, Untyped::ClearFast, Untyped::Dispose, Untyped::RemoveSwapBack;
    using Untyped::GetAllocator, Untyped::Has, Untyped::IsCreated;
    using Walks::begin, Walks::end, Walks::GetEnumerator, Walks::GetPtrEnumerator, Walks::Items;

    [[nodiscard]] RunPlaces<T> GetPlaces(const Allocator& allocator) const { return Untyped::GetPlaces<T>(allocator); }
    [[nodiscard]] T* GetValuePtr(const Allocator& allocator) const { return Untyped::GetValuePtr<T>(allocator); }
    [[nodiscard]] T& Get(const Allocator& allocator, int32_t id) const { return Untyped::Get<T>(allocator, id); }
    [[nodiscard]] T& Get(int32_t id) const { return Untyped::Get<T>(id); }
    T& EnsureGet(Allocator& allocator, int32_t id) { return Untyped::EnsureGet<T>(allocator, id); }
    T& EnsureGet(int32_t id) { return Untyped::EnsureGet<T>(id); }
};

}  // namespace Corvantis::MemoryAllocator
