#pragma once

#include <algorithm>
#include <span>
#include <type_traits>
#include <utility>

#include "corvantis/collections/ElementRules.h"
#include "runtime/core/ArrayPool.h"

namespace Corvantis {

template <class T>
class SimpleList;
template <class T>
class ReadOnlySimpleList;

namespace Internal {

/// Throws unless the `count` slots from `start` on lie within `length`.
void CheckRange(int start, int count, int length);
/// Throws when the array pool would refuse an array of this length.
void CheckPoolLength(int length);

template <class T>
[[nodiscard]] std::span<T> SlotsOf(const SharedArray<T>& array) {
    if (!array) ThrowNullReference("array");
    return {array.data(), array.size()};
}

/// Puts `target` in the place of `array`, with its first `count` elements. Other holders of `array` keep theirs; with
/// none, the elements are moved, since nobody can see the array again.
template <class T>
void ReplaceArray(SharedArray<T>& array, SharedArray<T> target, int count) {
    const std::span<T> source = SlotsOf(array);
    CheckRange(0, count, std::min(array.Length(), target.Length()));
    if constexpr (std::is_copy_assignable_v<T>) {
        if (array.IsShared()) {
            std::copy_n(source.data(), count, target.data());
        } else {
            std::move(source.data(), source.data() + count, target.data());
        }
    } else {
        std::move(source.data(), source.data() + count, target.data());
    }
    array = std::move(target);
}

/// Moves the elements into a pooled array of at least `length` and gives `source` to the pool, leaving it null.
/// On an error `source` keeps its array and its elements.
template <class T>
[[nodiscard]] SharedArray<T> ExchangeWithPool(SharedArray<T>& source, int length) {
    const std::span<T> slots = SlotsOf(source);
    SharedArray<T> target = Runtime::ArrayPool<T>::Shared().Rent(length, source.Length());
    // Whatever can fail does so before the first element leaves the source.
    CheckRange(0, source.Length(), target.Length());
    CheckPoolLength(source.Length());
    std::move(slots.data(), slots.data() + slots.size(), target.data());
    // Handed over, not copied: a copy of the handle would count its holders up and down again, atomically.
    Runtime::ArrayPool<T>::Shared().Return(std::move(source));
    return target;
}

/// A pooled array of at least `length` elements, or a new one of exactly that many.
template <class T>
[[nodiscard]] SharedArray<T> TakeArray(int length, bool fromPool) {
    return fromPool ? Runtime::ArrayPool<T>::Shared().Rent(length) : SharedArray<T>(length);
}

/// Lets go of an array from `TakeArray`, leaving it null.
template <class T>
void ReleaseArray(SharedArray<T>& array, bool toPool, bool clear) {
    SharedArray<T> released = std::move(array);
    if (toPool && released) Runtime::ArrayPool<T>::Shared().Return(std::move(released), clear);
}

}  // namespace Internal

/// Resizes and edits whole arrays. An array taken by plain reference is replaced by another one; on an error it stays.
namespace ArrayExt {

/// Exchanges a pooled array for one of at least `newCapacity`. The new slots hold whatever the pool left in them.
template <class T>
void Expand_WithPool(SharedArray<T>& array, int newCapacity) {
    SharedArray<T> target = Internal::ExchangeWithPool(array, newCapacity);
    array = std::move(target);
}

/// The same for an array that did not come from the pool, and so must not go there.
template <class T>
void Expand_WithPool_DontReturn(SharedArray<T>& array, int newCapacity) {
    Internal::ReplaceArray(array, Runtime::ArrayPool<T>::Shared().Rent(newCapacity, array.Length()), array.Length());
}

/// A pooled array with the same elements. The source goes to the pool and must not be used again.
template <class T>
[[nodiscard]] SharedArray<T> Copy_WithPool(const SharedArray<T>& array) {
    SharedArray<T> source = array;
    return Internal::ExchangeWithPool(source, array.Length());
}

template <class T>
void Expand(SharedArray<T>& array, int newCapacity) {
    Internal::ReplaceArray(array, SharedArray<T>(newCapacity), array.Length());
}

template <class T>
void Expand(SharedArray<T>& array, int newCapacity, std::type_identity_t<T> defaultValue) {
    const int oldLength = array.Length();
    Expand(array, newCapacity);
    std::fill(array.begin() + oldLength, array.end(), defaultValue);
}

template <class T>
void Reduce(SharedArray<T>& array, int newCapacity) {
    Internal::ReplaceArray(array, SharedArray<T>(newCapacity), newCapacity);
}

/// Keeps the very same array when it already has that length.
template <class T>
void SetLength(SharedArray<T>& array, int targetLength, const std::type_identity_t<T>& defaultValue) {
    const auto length = std::ssize(Internal::SlotsOf(array));
    if (targetLength < length) Reduce(array, targetLength);
    if (targetLength > length) Expand(array, targetLength, defaultValue);
}

template <class T>
[[nodiscard]] SharedArray<T> Copy(const SharedArray<T>& array) {
    return SharedArray<T>::From(Internal::SlotsOf(array));
}

/// Moves one element; the others keep their order.
template <class T>
void Move(const SharedArray<T>& array, int from, int to) {
    T* const items = Internal::SlotsOf(array).data();
    CheckIndex(from, array.Length());
    Internal::CheckRange(to, 1, array.Length());
    if (to < from) {
        std::rotate(items + to, items + from, items + from + 1);
    } else {
        std::rotate(items + from, items + from + 1, items + to + 1);
    }
}

template <class T>
void MoveToEnd(const SharedArray<T>& array, int index) {
    Move(array, index, array.Length() - 1);
}

/// Copies the elements from `index` on toward the front; those that would pass it are dropped.
template <class T>
[[deprecated("Not Tested")]] void ShiftLeft(const SharedArray<T>& array, int index, int shiftLenght) {
    const std::span<T> slots = Internal::SlotsOf(array);
    if (index < 0 || shiftLenght < 0) throw OutOfRangeException();
    const int source = std::max(index, shiftLenght);
    if (shiftLenght == 0 || source >= array.Length()) return;
    std::copy(slots.begin() + source, slots.end(), slots.begin() + (source - shiftLenght));
}

/// Copies the elements from `index` on toward the end, as many as fit.
template <class T>
void ShiftRight(const SharedArray<T>& array, int index, int shiftLenght) {
    const std::span<T> slots = Internal::SlotsOf(array);
    if (index < 0 || shiftLenght < 0) throw OutOfRangeException();
    if (shiftLenght == 0 || shiftLenght >= array.Length() - index) return;
    std::copy_backward(slots.begin() + index, slots.end() - shiftLenght, slots.end());
}

template <class T>
void RemoveAt(SharedArray<T>& array, int index) {
    const std::span<T> slots = Internal::SlotsOf(array);
    CheckIndex(index, array.Length());
    SharedArray<T> shorter(array.Length() - 1);
    std::copy(slots.begin(), slots.begin() + index, shorter.begin());
    std::copy(slots.begin() + index + 1, slots.end(), shorter.begin() + index);
    array = std::move(shorter);
}

/// Allocates a new array on every call.
template <class T>
void Add(SharedArray<T>& array, std::type_identity_t<T> value) {
    Expand(array, array.Length() + 1);
    array[array.Length() - 1] = std::move(value);
}

template <class T>
void AddRange(SharedArray<T>& array, SharedArray<T> values) {
    const std::span<T> added = Internal::SlotsOf(values);
    const int oldLength = array.Length();
    Expand(array, oldLength + values.Length());
    std::copy(added.begin(), added.end(), array.begin() + oldLength);
}

template <class T>
void Fill(const SharedArray<T>& array, const std::type_identity_t<T>& defaultValue) {
    std::ranges::fill(Internal::SlotsOf(array), defaultValue);
}

template <class T>
void Clear(const SharedArray<T>& array) {
    for (T& slot : Internal::SlotsOf(array)) slot = T();
}

/// -1 when there is none.
template <class T>
[[nodiscard]] int IndexOf(const SharedArray<T>& array, const std::type_identity_t<T>& element) {
    const std::span<T> slots = Internal::SlotsOf(array);
    const auto found = std::ranges::find_if(slots, [&](const T& slot) { return Internal::Matches(element, slot); });
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

/// Two null arrays are equal; a null and an empty one are not.
template <class T>
[[nodiscard]] bool ArrayEquals(const SharedArray<T>& a, const SharedArray<T>& b) {
    return a == b || (a && b && std::equal(a.begin(), a.end(), b.begin(), b.end(), Internal::Matches<T, T>));
}

template <class T>
void Sort(const SharedArray<T>& array) {
    std::ranges::sort(Internal::SlotsOf(array),
                      [](const T& x, const T& y) { return Internal::CompareElements(x, y) < 0; });
}

template <class T>
[[nodiscard]] SimpleList<T> WrapToSimpleList(SharedArray<T> array) {
    return SimpleList<T>::WrapArray(std::move(array));
}

template <class T>
[[nodiscard]] ReadOnlySimpleList<T> WrapToReadOnlySimpleList(SharedArray<T> array) {
    return ReadOnlySimpleList<T>::WrapArray(std::move(array));
}

}  // namespace ArrayExt
}  // namespace Corvantis
