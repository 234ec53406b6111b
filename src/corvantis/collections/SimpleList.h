#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>

#include "corvantis/collections/ArrayExt.h"
#include "corvantis/collections/IndexIterator.h"
#include "corvantis/collections/SimpleListBase.h"

namespace Corvantis {

/// A growable list on an array from the shared pool. It differs from `std::vector` in these ways:
///
/// - Every slot up to `Capacity` holds a value and may be indexed; only the first `Count` are elements.
/// - A removed element may linger in a spare slot. `Clear`, `ClearPartial` and the `_Clean` removals reset slots.
/// - A range-for reads the count at every step, so its body may add and remove. References end when the list grows.
/// - It cannot be copied. A record that shares its list with its copies holds a `shared_ptr<SimpleList<T>>`.
template <class T>
class SimpleList : public SimpleListBase {
public:
    using value_type = T;
    using iterator = IndexIterator<SimpleList>;
    using const_iterator = IndexIterator<const SimpleList>;
    using Enumerator = IndexEnumerator<SimpleList>;

    /// Takes no storage until it first grows.
    SimpleList() = default;
    explicit SimpleList(std::same_as<bool> auto isRented) : SimpleList(DEFAULT_CAPACITY, isRented) {}
    explicit SimpleList(int capacity, bool isRented = true) {
        Adopt(Internal::TakeArray<T>(capacity, isRented));
        _isRented = isRented;
    }

    /// An empty list whose spare slots all hold `defaultValue`. A list of `bool` must pass all three arguments.
    template <std::convertible_to<T> Value>
    SimpleList(int capacity, const Value& defaultValue, bool isRented = true) : SimpleList(capacity, isRented) {
        ArrayExt::Fill(_array, defaultValue);
    }

    explicit SimpleList(const SharedArray<T>& array, int capacity = DEFAULT_CAPACITY, bool isRented = true)
        : SimpleList(std::max(capacity, array.Length()), isRented) {
        std::ranges::copy(Internal::SlotsOf(array), _items);
        _count = array.Length();
    }

    /// To copy another list, pass its `AsSpan()`.
    template <std::ranges::input_range Range>
    explicit SimpleList(const Range& collection, int capacity = DEFAULT_CAPACITY, bool isRented = true)
        : SimpleList(capacity, isRented) {
        AddRange(collection);
    }

    SimpleList(SimpleList&& other) noexcept { SwapState(other); }
    SimpleList& operator=(SimpleList&& other) noexcept {
        SimpleList(std::move(other)).SwapState(*this);
        return *this;
    }
    /// Inline, like `Dispose`, `Add` and `Grow`: see `_array`.
    [[gnu::always_inline]] ~SimpleList() { Dispose(); }

    [[nodiscard]] static SimpleList CreateEmpty() { return {}; }

    /// A full list on the caller's own array, which the two share until the list first grows.
    [[nodiscard]] static SimpleList WrapArray(SharedArray<T> array) {
        if (!array) ThrowNullReference("array");
        SimpleList list;
        list.Adopt(std::move(array));
        list._count = list._capacity;
        return list;
    }

    /// Gives the storage back early. The count stays; whatever needs a slot throws from then on.
    [[gnu::always_inline]] void Dispose() {
        _isDisposed = true;
        _items = nullptr;
        _capacity = 0;
        SharedArray<T> array = std::move(_array);
        if (_isRented && array) Runtime::ArrayPool<T>::Shared().Return(std::move(array), true);
    }

    /// The index is checked against the capacity, not the count.
    T& operator[](int index) {
        if (index < 0 || index >= _capacity) ThrowBadSlot(index, _capacity, _isDisposed);
        return _items[index];
    }
    const T& operator[](int index) const {
        if (index < 0 || index >= _capacity) ThrowBadSlot(index, _capacity, _isDisposed);
        return _items[index];
    }

    [[nodiscard]] T& Last() { return (*this)[_count - 1]; }
    [[nodiscard]] const T& Last() const { return (*this)[_count - 1]; }

    /// Makes room for `newCapacity` elements. Like every growth, it already happens when they would just fit.
    void Expand(int newCapacity) {
        if (newCapacity >= _capacity) Grow(newCapacity);
    }

    /// Only the slots that this growth adds get `defaultValue`.
    void Expand(int newCapacity, T defaultValue) {
        const int oldCapacity = _capacity;
        Expand(newCapacity);
        std::fill(_items + oldCapacity, _items + _capacity, defaultValue);
    }

    /// Raises the count; the slots that join keep whatever they held.
    void ExpandCount(int count) {
        if (count <= _count) return;
        Expand(count);
        _count = count;
    }

    void ExpandCount(int count, T defaultValue) {
        if (count > _count) AddRange(std::move(defaultValue), count - _count);
    }

    [[gnu::always_inline]] void Add(T value) {
        const int count = _count + 1;
        if (count >= _capacity) Grow(count);
        _items[count - 1] = std::move(value);
        _count = count;
    }

    /// Throws when no slot is free.
    void AddWithoutExpand(T value) {
        (*this)[_count] = std::move(value);
        ++_count;
    }

    void AddRange(T value, int count) {
        if (count < 0) throw ArgumentException("The count is negative.", "count");
        Expand(_count + count);
        std::fill_n(_items + _count, count, value);
        _count += count;
    }

    /// The list may be this one.
    template <class Source>
    void AddRange(const SimpleList<Source>& values) {
        values.CheckCount();
        Expand(_count + values._count);
        AppendBlock(values._items, values._count);
    }

    /// The array may be this list's own: all its slots are appended, the spare ones too.
    template <class Source>
    void AddRange(const SharedArray<Source>& values) {
        const Source* const items = Internal::SlotsOf(values).data();
        if constexpr (std::same_as<Source, T>) {
            if (items == _items) return AppendOwnSlots(values.Length());
        }
        Expand(_count + values.Length());
        AppendBlock(items, values.Length());
    }

    /// Adds one by one; the range must not look into this list.
    template <std::ranges::input_range Range>
    void AddRange(const Range& values) {
        for (const auto& value : values) Add(value);
    }

    void Insert(int index, T value) {
        if (index < 0 || index > _count) throw ArgumentException("The index lies outside the list.", "index");
        Expand(_count + 1);
        std::move_backward(_items + index, _items + _count, _items + _count + 1);
        _items[index] = std::move(value);
        ++_count;
    }

    void Swap(int indexA, int indexB) {
        T& a = (*this)[indexA];
        T& b = (*this)[indexB];
        if (indexA != indexB) std::swap(a, b);
    }

    /// Moves one element; the others keep their order.
    void Move(int from, int to) { ArrayExt::Move(GetInnerArray(), from, to); }

    /// Keeps the order.
    void RemoveAt(int index) {
        CheckElement(index);
        std::move(_items + index + 1, _items + _count, _items + index);
        --_count;
    }

    /// Fills the hole with the last element, and returns that one: not the removed element, unless it was the last.
    T& RemoveAtSwapBack(int index) {
        CheckElement(index);
        if (index != --_count) _items[index] = std::move(_items[_count]);
        return _items[index];
    }

    void RemoveAtSwapBack_Clean(int index) {
        RemoveAtSwapBack(index);
        _items[_count] = T();
    }

    /// Fills the hole with the last element, and returns the removed one.
    T ExtractAtSwapBack(int index) {
        CheckElement(index);
        T removed = std::move(_items[index]);
        RemoveAtSwapBack(index);
        return removed;
    }

    T ExtractLast() { return ExtractAtSwapBack(_count - 1); }

    /// The first element for which `value == element`, or -1. Searching elements for a null pointer throws.
    template <class Value = T>
    [[nodiscard]] int IndexOf(const Value& value) const {
        if constexpr (std::is_pointer_v<Value> || requires { typename Value::element_type; }) {
            if (_count > 0 && !value) ThrowNullReference("value");
        }
        for (int i = 0; i < _count; ++i) {
            if (Internal::Matches(value, (*this)[i])) return i;
        }
        return -1;
    }

    template <class Value = T>
    [[nodiscard]] bool Contains(const Value& value) const {
        return IndexOf(value) >= 0;
    }

    template <class Value = T>
    bool Remove(const Value& value) {
        const int index = IndexOf(value);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    bool RemoveSwapBack(const T& value) {
        const int index = IndexOf(value);
        if (index >= 0) RemoveAtSwapBack(index);
        return index >= 0;
    }

    bool RemoveSwapBack_Clean(const T& value) {
        const int index = IndexOf(value);
        if (index >= 0) RemoveAtSwapBack_Clean(index);
        return index >= 0;
    }

    /// Resets every slot, the spare ones too.
    void Clear() {
        ArrayExt::Clear(GetInnerArray());
        _count = 0;
    }

    /// Resets the elements only.
    void ClearPartial() {
        for (int i = 0; i < _count; ++i) (*this)[i] = T();
        _count = 0;
    }

    /// The elements as they lie now; unlike the list itself, the span does not survive growth.
    [[nodiscard]] std::span<T> AsSpan() {
        CheckCount();
        return {_items, static_cast<size_t>(_count)};
    }
    [[nodiscard]] std::span<const T> AsSpan() const { return const_cast<SimpleList&>(*this).AsSpan(); }

    [[nodiscard]] SharedArray<T> ToArray() const { return SharedArray<T>::From(AsSpan()); }

    /// Copies as many elements as fit.
    void CopyTo(const SharedArray<T>& array, int arrayIndex) const {
        T* const target = Internal::SlotsOf(array).data();
        Internal::CheckRange(arrayIndex, 0, array.Length());
        CheckCount();
        // Backwards, in case the array is the list's own.
        for (int i = std::min(_count, array.Length() - arrayIndex); i-- > 0;) target[arrayIndex + i] = _items[i];
    }

    /// All the slots. The array stops being the list's when the list grows; null once it is disposed.
    [[nodiscard]] SharedArray<T> GetInnerArray() { return _array || _isDisposed ? _array : SharedArray<T>::Empty(); }

    /// A view that borrows this list. Make it from a `shared_ptr` instead where it must keep the list alive.
    [[nodiscard]] ReadOnlySimpleList<T> ToReadOnly() const& { return *this; }
    ReadOnlySimpleList<T> ToReadOnly() const&& = delete;

    [[nodiscard]] Enumerator GetEnumerator() const { return Enumerator(*this); }
    [[nodiscard]] iterator begin() { return iterator(*this); }
    [[nodiscard]] iterator end() { return {}; }
    [[nodiscard]] const_iterator begin() const { return const_iterator(*this); }
    [[nodiscard]] const_iterator end() const { return {}; }

private:
    template <class>
    friend class SimpleList;

    void Adopt(SharedArray<T> array) {
        _array = std::move(array);
        _items = _array.data();
        _capacity = _array.Length();
    }

    /// Only the array goes out to the pool, and a failed growth puts it back as it was. `_array` is empty while it is
    /// out, so it is made anew rather than assigned: an assignment would release what it held.
    [[gnu::always_inline]] void Grow(int newCapacity) {
        SharedArray<T> array = std::move(_array);
        try {
            GrowArray(array, _isRented, _isDisposed, newCapacity);
        } catch (...) {
            std::construct_at(&_array, std::move(array));
            throw;
        }
        std::construct_at(&_array, std::move(array));
        _items = _array.data();
        _capacity = _array.Length();
        _isRented = true;
    }

    [[gnu::noinline]] static void GrowArray(SharedArray<T>& array, bool isRented, bool isDisposed, int newCapacity) {
        if (!array && !isDisposed) array = SharedArray<T>::Empty();
        if (isRented) {
            ArrayExt::Expand_WithPool(array, newCapacity);
        } else {
            ArrayExt::Expand_WithPool_DontReturn(array, newCapacity);
        }
    }

    template <class Source>
    void AppendBlock(const Source* items, int count) {
        std::copy_n(items, count, _items + _count);
        _count += count;
    }

    // Growth moves the slots out of the old array, so they are read from the new one, last first: the two runs overlap.
    void AppendOwnSlots(int count) {
        Expand(_count + count);
        for (int i = count; i-- > 0;) _items[_count + i] = _items[i];
        _count += count;
    }

    void SwapState(SimpleList& other) noexcept {
        std::swap(_array, other._array);
        std::swap(_items, other._items);
        std::swap(_count, other._count);
        std::swap(_capacity, other._capacity);
        std::swap(_isRented, other._isRented);
        std::swap(_isDisposed, other._isDisposed);
    }

    // Adding, indexing, growing and destroying give no call the address of the list or of a field, and a list is
    // destroyed without destroying this handle, which `Dispose` has always emptied by then. So a list that lives in one
    // function has its count and slots kept in registers while it is filled and walked, as a `std::vector` has;
    // otherwise every `Add` stores the count and reloads the capacity, in case the element it stored was either.
    union {
        SharedArray<T> _array{};
    };
    T* _items = nullptr;  // the data of `_array`, which an unoptimized build would reach only through several calls
};

}  // namespace Corvantis
