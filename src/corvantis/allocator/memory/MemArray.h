#pragma once

#include "corvantis/allocator/memory/Enumerator.h"
#include "corvantis/allocator/memory/Ptr.h"
#include "corvantis/extensions/MemoryExt.h"

namespace Corvantis::MemoryAllocator {

template <class T = void>
class MemArray;

/// A block of `Length` elements of `ElementSize` bytes: the storage of every collection here.
/// Like them it is a handle: copies share the block, and exactly one disposes it. The default has no storage.
/// Indexes are not checked against the length.
template <>
class MemArray<void> : public Enumerable<MemArray<>> {
public:
    static constexpr bool HOLDS_ADDRESS = true;

    MemArray() = default;
    /// A length of 0 allocates nothing. The grow factor multiplies later requests, not this one.
    MemArray(Allocator& allocator, int32_t elementSize, int32_t length,
             ClearOptions clearOptions = ClearOptions::ClearMemory, int32_t growFactor = 1);
    MemArray(int32_t elementSize, int32_t length, ClearOptions clearOptions = ClearOptions::ClearMemory,
             int32_t growFactor = 1)
        : MemArray(AllocatorManager::CurrentAllocator(), elementSize, length, clearOptions, growFactor) {}
    /// A copy of the elements of an array in the same allocator.
    MemArray(Allocator& allocator, const MemArray& arr);
    /// Wraps a block that exists.
    MemArray(MemPtr memPtr, int32_t elementSize, int32_t length, int32_t growFactor)
        : _ptr(memPtr), _growFactor(growFactor), _length(length), _elementSize(elementSize) {}

    [[nodiscard]] bool IsCreated() const { return _ptr.IsValid(); }
    [[nodiscard]] int32_t Length() const { return _length; }
    [[nodiscard]] int32_t Count() const { return _length; }
    [[nodiscard]] int32_t ElementSize() const { return _elementSize; }
    [[nodiscard]] int32_t GrowFactor() const { return _growFactor; }
    void SetGrowFactor(int32_t growFactor) { _growFactor = growFactor; }
    [[nodiscard]] int32_t GetReservedSizeInBytes() const { return _length * _elementSize; }
    [[nodiscard]] const MemPtr& GetMemPtr() const { return _ptr.GetMemPtr(); }
    [[nodiscard]] Allocator& GetAllocator() const { return _ptr.GetAllocator(); }

    /// Steps by `ElementSize` when untyped, and else by the size of `T`.
    template <class T = std::byte>
    [[nodiscard]] T* GetValuePtr(const Allocator& allocator, int32_t index = 0) const {
        return _ptr.GetPtr<T>(allocator) + int64_t{index} * (std::is_same_v<T, std::byte> ? _elementSize : 1);
    }
    template <class T = std::byte>
    [[nodiscard]] T* GetValuePtr(int32_t index = 0) const {
        return GetValuePtr<T>(GetAllocator(), index);
    }
    template <class T>
    [[nodiscard]] T& GetValue(const Allocator& allocator, int32_t index) const {
        return _ptr.Get<T>(allocator, index);
    }
    template <class T>
    [[nodiscard]] T& GetValue(int32_t index) const {
        return _ptr.Get<T>(index);
    }
    [[nodiscard]] MemPtr GetAllocPtr(const Allocator& allocator, int32_t index) const {
        return allocator.RefArrayPtr(GetMemPtr(), _elementSize, index);
    }
    [[nodiscard]] MemPtr GetAllocPtr(int32_t index) const { return GetAllocPtr(GetAllocator(), index); }

    template <class T = std::byte>
    [[nodiscard]] RunPlaces<T> GetPlaces(const Allocator& allocator, int32_t count = INT32_MAX) const {
        return {_ptr.GetPtr(allocator), _elementSize, std::min(count, _length)};
    }
    /// The elements read as `T`.
    template <class T>
    [[nodiscard]] ListEnumerator<T> GetEnumerable(const Allocator& allocator) const {
        return ListEnumerator<T>(GetPlaces<T>(allocator));
    }

    /// Never shrinks: false when it has storage enough. One without storage gets exactly `newLength`, one with storage
    /// `newLength` times the grow factor.
    bool Resize(Allocator& allocator, int32_t newLength, int32_t growFactor,
                ClearOptions options = ClearOptions::ClearMemory);
    bool Resize(Allocator& allocator, int32_t newLength, ClearOptions options = ClearOptions::ClearMemory) {
        return Resize(allocator, newLength, _growFactor, options);
    }

    void Clear(Allocator& allocator, int32_t index, int32_t length);
    void Clear(Allocator& allocator) { Clear(allocator, 0, _length); }
    void Clear(int32_t index, int32_t length) { Clear(GetAllocator(), index, length); }
    void Clear() { Clear(GetAllocator()); }

    /// Up to but not including `to`.
    template <class T>
    void Fill(Allocator& allocator, const T& value, int32_t from, int32_t to) {
        allocator.MemFill(GetMemPtr(), value, from * int64_t{sizeof(T)}, to - from);
    }

    template <class T>
    [[nodiscard]] bool Contains(const Allocator& allocator, const auto& obj) const {
        return std::ranges::any_of(GetEnumerable<T>(allocator), [&obj](const T& element) { return obj == element; });
    }

    /// Takes a copy of the elements; an array that is longer already keeps its length and its tail.
    void CopyFrom(Allocator& allocator, const MemArray& other);
    /// Frees its block, and takes over the other's.
    void ReplaceWith(Allocator& allocator, const MemArray& other);
    void Dispose(Allocator& allocator) { allocator.Free(std::exchange(*this, {}).GetMemPtr()); }

private:
    Ptr<> _ptr;
    int32_t _growFactor = 0;
    int32_t _length = 0;
    int32_t _elementSize = 0;
    [[maybe_unused]] uint32_t _padding = 0;
};

static_assert(sizeof(MemArray<>) == 48 && Resident<MemArray<>>);

/// The same bytes, with the type of the elements. What needs no type is reached through `innerArray`.
template <class T>
class MemArray : public Enumerable<MemArray<T>> {
public:
    static constexpr bool HOLDS_ADDRESS = true;

    MemArray() = default;
    MemArray(Allocator& allocator, int32_t length, ClearOptions clearOptions = ClearOptions::ClearMemory,
             int32_t growFactor = 1)
        : innerArray(allocator, sizeof(T), length, clearOptions, growFactor) {}
    explicit MemArray(int32_t length, ClearOptions clearOptions = ClearOptions::ClearMemory, int32_t growFactor = 1)
        : innerArray(sizeof(T), length, clearOptions, growFactor) {}
    MemArray(Allocator& allocator, const MemArray& arr) : innerArray(allocator, arr.innerArray) {}
    MemArray(MemPtr memPtr, int32_t length, int32_t growFactor) : innerArray(memPtr, sizeof(T), length, growFactor) {}

    MemArray<> innerArray;

    [[nodiscard]] bool IsCreated() const { return innerArray.IsCreated(); }
    [[nodiscard]] int32_t Length() const { return innerArray.Length(); }
    [[nodiscard]] int32_t Count() const { return Length(); }
    [[nodiscard]] int32_t ElementSize() const { return innerArray.ElementSize(); }
    [[nodiscard]] int32_t GetReservedSizeInBytes() const { return innerArray.GetReservedSizeInBytes(); }
    [[nodiscard]] const MemPtr& GetMemPtr() const { return innerArray.GetMemPtr(); }
    [[nodiscard]] Allocator& GetAllocator() const { return innerArray.GetAllocator(); }
    [[nodiscard]] MemPtr GetAllocPtr(const Allocator& allocator, int32_t index) const {
        return innerArray.GetAllocPtr(allocator, index);
    }

    [[nodiscard]] T* GetValuePtr(const Allocator& allocator, int32_t index = 0) const {
        return innerArray.GetValuePtr<T>(allocator, index);
    }
    [[nodiscard]] T* GetValuePtr(int32_t index = 0) const { return innerArray.GetValuePtr<T>(index); }
    [[nodiscard]] T& Item(const Allocator& allocator, int32_t index) const {
        return innerArray.GetValue<T>(allocator, index);
    }
    T& operator[](int32_t index) const { return innerArray.GetValue<T>(index); }
    /// The block read as an array of something else.
    template <class Other>
    [[nodiscard]] Other& As(const Allocator& allocator, int32_t index) const {
        return innerArray.GetValue<Other>(allocator, index);
    }

    [[nodiscard]] RunPlaces<T> GetPlaces(const Allocator& allocator, int32_t count = INT32_MAX) const {
        return innerArray.GetPlaces<T>(allocator, count);
    }

    bool Resize(Allocator& allocator, int32_t newLength, int32_t growFactor,
                ClearOptions options = ClearOptions::ClearMemory) {
        if (ElementSize() == 0) innerArray = {MemPtr(), sizeof(T), 0, growFactor};
        return innerArray.Resize(allocator, newLength, growFactor, options);
    }
    bool Resize(Allocator& allocator, int32_t newLength, ClearOptions options = ClearOptions::ClearMemory) {
        return Resize(allocator, newLength, innerArray.GrowFactor(), options);
    }

    void Clear(Allocator& allocator, int32_t index, int32_t length) { innerArray.Clear(allocator, index, length); }
    void Clear(Allocator& allocator) { innerArray.Clear(allocator); }
    void Clear(int32_t index, int32_t length) { innerArray.Clear(index, length); }
    void Clear() { innerArray.Clear(); }
    void Fill(Allocator& allocator, const T& value, int32_t from, int32_t to) {
        innerArray.Fill(allocator, value, from, to);
    }
    [[nodiscard]] bool Contains(const Allocator& allocator, const auto& obj) const {
        return innerArray.Contains<T>(allocator, obj);
    }

    void CopyFrom(Allocator& allocator, const MemArray& other) { innerArray.CopyFrom(allocator, other.innerArray); }
    void ReplaceWith(Allocator& allocator, const MemArray& other) {
        innerArray.ReplaceWith(allocator, other.innerArray);
    }
    void Dispose(Allocator& allocator) { innerArray.Dispose(allocator); }

    operator MemArray<>&() { return innerArray; }
    operator const MemArray<>&() const { return innerArray; }
};

/// Copies between arrays of one allocator, typed or not.
namespace MemArrayExt {

/// First makes the destination anew, as long as the source, unless it is at least (with `copyExact`: exactly) that long
/// and of the same element size. A source without storage disposes it. A range outside either array throws.
void Copy(Allocator& allocator, const MemArray<>& fromArr, int32_t sourceIndex, MemArray<>& arr, int32_t destIndex,
          int32_t length, bool copyExact = false);
void Copy(Allocator& allocator, const MemArray<>& fromArr, MemArray<>& arr);
void CopyExact(Allocator& allocator, const MemArray<>& fromArr, MemArray<>& arr);
/// Checks the ranges only against their zones.
void CopyNoChecks(Allocator& allocator, const MemArray<>& fromArr, int32_t sourceIndex, const MemArray<>& arr,
                  int32_t destIndex, int32_t length);
void SwapElements(Allocator& allocator, const MemArray<>& aArr, int32_t aIndex, const MemArray<>& bArr, int32_t bIndex);

}  // namespace MemArrayExt
}  // namespace Corvantis::MemoryAllocator
