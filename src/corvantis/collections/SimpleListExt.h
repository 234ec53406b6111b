#pragma once

#include <algorithm>
#include <concepts>
#include <type_traits>
#include <utility>

#include "corvantis/collections/SimpleList.h"
#include "runtime/core/Delegate.h"

/// Sorts a list and keeps it sorted. Nothing here is stable: elements that rank equal may change places.
namespace Corvantis::SimpleListExt {

/// `Compare(x, y)` is negative when `x` goes first, zero when the two rank equal, and positive when `y` goes first.
template <class Comparer, class T>
concept ComparerOf = requires(const Comparer& comparer, const T& item) {
    { comparer.Compare(item, item) } -> std::convertible_to<int>;
};

/// Orders by `CompareTo` where the type has one, else by `<`, with NaN before every number.
template <class T>
struct DefaultComparer {
    [[nodiscard]] int Compare(const T& x, const T& y) const { return Internal::CompareElements(x, y); }
};

template <class T>
class LambdaComparer {
public:
    using Comparison = Delegate<int(const T&, const T&)>;

    explicit LambdaComparer(Comparison comparison) : _comparison(std::move(comparison)) {}

    [[nodiscard]] int Compare(const T& x, const T& y) const { return _comparison(x, y); }

private:
    Comparison _comparison;
};

/// The range is checked against the capacity, not the count.
template <class T, ComparerOf<T> Comparer = DefaultComparer<T>>
void Sort(SimpleList<T>& list, int index, int count, const Comparer& comparer = {}) {
    const SharedArray<T> slots = list.GetInnerArray();
    if (!slots) throw ArgumentNullException("array");
    Internal::CheckRange(index, count, slots.Length());
    std::sort(slots.begin() + index, slots.begin() + index + count,
              [&](const T& x, const T& y) { return comparer.Compare(x, y) < 0; });
}

template <class T, ComparerOf<T> Comparer = DefaultComparer<T>>
void Sort(SimpleList<T>& list, const Comparer& comparer = {}) {
    Sort(list, 0, list.Count(), comparer);
}

/// The comparison is three-way, not a less-than.
template <class T>
void Sort(SimpleList<T>& list, typename LambdaComparer<T>::Comparison comparison) {
    Sort(list, LambdaComparer<T>(std::move(comparison)));
}

/// The index of an element among the first `length` that ranks equal to `value`, or else `~index` of where it belongs.
/// Which of several it finds decides the order in which equal timers fire, so the sequence of probes must not change.
template <class T, ComparerOf<T> Comparer>
[[nodiscard]] int BinarySearch(const SimpleList<T>& list, int length, const std::type_identity_t<T>& value,
                               const Comparer& comparer) {
    if (length != 0) CheckIndex(length - 1LL, list.Capacity());
    int low = 0;
    while (length > 0) {
        const int middle = low + length / 2;
        const int order = comparer.Compare(value, list[middle]);
        if (order == 0) return middle;
        if (order > 0) {
            low = middle + 1;
            --length;
        }
        length /= 2;
    }
    return ~low;
}

template <class T, ComparerOf<T> Comparer = DefaultComparer<T>>
[[nodiscard]] int BinarySearch(const SimpleList<T>& list, const std::type_identity_t<T>& value,
                               const Comparer& comparer = {}) {
    return BinarySearch(list, list.Count(), value, comparer);
}

template <class T, ComparerOf<T> Comparer = DefaultComparer<T>>
void BinaryInsert(SimpleList<T>& list, std::type_identity_t<T> value, const Comparer& comparer = {}) {
    const int found = BinarySearch(list, value, comparer);
    list.Insert(found >= 0 ? found : ~found, std::move(value));
}

/// Removes one element that is `==` to `value`, looking only among those that rank equal to it.
template <class T, ComparerOf<T> Comparer = DefaultComparer<T>>
void BinaryRemove(SimpleList<T>& list, const std::type_identity_t<T>& value, const Comparer& comparer = {}) {
    const int found = BinarySearch(list, value, comparer);
    if (found < 0) return;

    const auto ranksEqual = [&](int i) { return i >= 0 && i < list.Count() && comparer.Compare(list[i], value) == 0; };
    for (int i = found; ranksEqual(i); --i) {
        if (Internal::Matches(list[i], value)) return list.RemoveAt(i);
    }
    for (int i = found + 1; ranksEqual(i); ++i) {
        if (Internal::Matches(list[i], value)) return list.RemoveAt(i);
    }
}

}  // namespace Corvantis::SimpleListExt
