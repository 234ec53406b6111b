#pragma once

#include <ranges>

#include "corvantis/allocator/memory/MemArray.h"

namespace Corvantis::MemoryAllocator {

/// A growable array in allocator memory, whose capacity is a power of two. The default is empty and has no storage.
/// Slots past `Count` hold any bytes, and may be indexed. References end when it grows.
template <class T>
class List : public Enumerable<List<T>> {
public:
    static constexpr bool HOLDS_ADDRESS = true;

    List() = default;
    List(Allocator& allocator, int32_t capacity) { EnsureCapacity(allocator, capacity); }
    explicit List(int32_t capacity) : List(AllocatorManager::CurrentAllocator(), capacity) {}

    [[nodiscard]] bool IsCreated() const { return _arr.IsCreated(); }
    [[nodiscard]] int32_t Count() const { return _count; }
    [[nodiscard]] int32_t Capacity() const { return _arr.Length(); }
    [[nodiscard]] int32_t ElementSize() const { return _arr.ElementSize(); }
    [[nodiscard]] int32_t GetReservedSizeInBytes() const { return _arr.GetReservedSizeInBytes(); }
    [[nodiscard]] const MemPtr& GetMemPtr() const { return _arr.GetMemPtr(); }
    [[nodiscard]] Allocator& GetAllocator() const { return _arr.GetAllocator(); }
    [[nodiscard]] RunPlaces<T> GetPlaces(const Allocator& allocator) const { return _arr.GetPlaces(allocator, _count); }

    [[nodiscard]] T* GetValuePtr(const Allocator& allocator, int32_t index = 0) const {
        return _arr.GetValuePtr(allocator, index);
    }
    [[nodiscard]] T* GetValuePtr() const { return _arr.GetValuePtr(); }
    [[nodiscard]] T& Item(const Allocator& allocator, int32_t index) const {
        CheckIndex(index, Capacity());
        return _arr.Item(allocator, index);
    }
    T& operator[](int32_t index) const { return Item(GetAllocator(), index); }

    /// False when it had storage enough.
    bool EnsureCapacity(Allocator& allocator, int32_t capacity) {
        const int32_t rounded = Helpers::NextPot(capacity);
        if (rounded < 0) throw Exception();
        return _arr.Resize(allocator, rounded, 1, ClearOptions::UninitializedMemory);
    }
    bool EnsureCapacity(int32_t capacity) { return EnsureCapacity(GetAllocator(), capacity); }
    /// Reserves; the count stays.
    bool Resize(Allocator& allocator, int32_t newLength) { return EnsureCapacity(allocator, newLength); }

    /// Fills it up to `count` elements.
    void EnsureCount(Allocator& allocator, int32_t count, T defaultValue = T()) {
        EnsureCapacity(allocator, count);
        if (_count >= count) return;
        _arr.Fill(allocator, defaultValue, _count, count);
        _count = count;
    }
    void EnsureCount(int32_t count, T defaultValue = T()) { EnsureCount(GetAllocator(), count, defaultValue); }

    void Add(Allocator& allocator, T obj) {
        if (_count == Capacity()) EnsureCapacity(allocator, _count + 1);
        _arr.Item(allocator, _count++) = obj;
    }
    void Add(T obj) { Add(GetAllocator(), obj); }

    /// Up to but not including `toIdx`. The source may be this list.
    void AddRange(Allocator& allocator, const List& collection, int32_t fromIdx, int32_t toIdx) {
        if (toIdx <= fromIdx) return;
        CheckIndex(fromIdx, collection.Count());
        CheckIndex(toIdx - 1, collection.Count());
        Append(allocator, collection._arr, fromIdx, toIdx - fromIdx);
    }
    void AddRange(Allocator& allocator, const List& collection) {
        AddRange(allocator, collection, 0, collection.Count());
    }
    void AddRange(Allocator& allocator, const MemArray<T>& collection) {
        Append(allocator, collection, 0, collection.Length());
    }
    template <std::ranges::input_range Range>
    void AddRange(Allocator& allocator, const Range& collection) {
        for (const T& value : collection) Add(allocator, value);
    }
    void AddRange(const auto& collection) { AddRange(GetAllocator(), collection); }

    /// Keeps the order. False for an index that it does not have.
    bool RemoveAt(Allocator& allocator, int32_t index) {
        if (index < 0 || index >= _count) return false;
        MemArrayExt::CopyNoChecks(allocator, _arr, index + 1, _arr, index, _count - index - 1);
        _arr.Clear(allocator, --_count, 1);
        return true;
    }

    bool RemoveAtSwapBack(const Allocator& allocator, int32_t index) {
        if (index < 0 || index >= _count) return false;
        _arr.Item(allocator, index) = _arr.Item(allocator, --_count);
        return true;
    }
    bool RemoveAtSwapBack(int32_t index) { return RemoveAtSwapBack(GetAllocator(), index); }

    // `obj` is anything that can be compared with an element; the first match counts.

    [[nodiscard]] int32_t IndexOf(const Allocator& allocator, const auto& obj) const {
        return this->PositionOf(allocator, obj);
    }
    [[nodiscard]] bool Contains(const Allocator& allocator, const auto& obj) const {
        return IndexOf(allocator, obj) >= 0;
    }
    bool Remove(Allocator& allocator, const auto& obj) { return RemoveAt(allocator, IndexOf(allocator, obj)); }
    bool RemoveFast(const Allocator& allocator, const auto& obj) {
        return RemoveAtSwapBack(allocator, IndexOf(allocator, obj));
    }

    /// Keeps the storage.
    void Clear() { _count = 0; }

    void CopyTo(Allocator& allocator, const MemArray<T>& arr, int32_t srcOffset, int32_t index, int32_t count) const {
        MemArrayExt::CopyNoChecks(allocator, _arr, srcOffset, arr, index, count);
    }
    void CopyTo(Allocator& allocator, const MemPtr& arrPtr, int32_t srcOffset, int32_t index, int32_t count) const {
        CopyTo(allocator, MemArray<T>(arrPtr, index + count, 1), srcOffset, index, count);
    }
    /// Overwrites slots that it has already; the count stays.
    void CopyFrom(Allocator& allocator, const MemArray<T>& arr, int32_t index) {
        MemArrayExt::CopyNoChecks(allocator, arr, 0, _arr, index, arr.Length());
    }

    void CopyFrom(Allocator& allocator, const List& other) {
        if (GetMemPtr() == other.GetMemPtr()) return;
        _arr.CopyFrom(allocator, other._arr);
        _count = other._count;
    }

    /// Frees its storage, and takes over the other's.
    void ReplaceWith(Allocator& allocator, const List& other) {
        if (GetMemPtr() != other.GetMemPtr()) std::exchange(*this, other).Dispose(allocator);
    }

    void Dispose(Allocator& allocator) { std::exchange(*this, {})._arr.Dispose(allocator); }

private:
    void Append(Allocator& allocator, MemArray<T> source, int32_t from, int32_t count) {
        if (count < 1) return;
        // Growing may move the very storage that is to be read.
        const bool isOwnStorage = source.GetMemPtr() == GetMemPtr();
        EnsureCapacity(allocator, _count + count);
        MemArrayExt::CopyNoChecks(allocator, isOwnStorage ? _arr : source, from, _arr, _count, count);
        _count += count;
    }

    MemArray<T> _arr;
    int32_t _count = 0;
    [[maybe_unused]] uint32_t _padding = 0;
};

}  // namespace Corvantis::MemoryAllocator
