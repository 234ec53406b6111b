#pragma once

#include <algorithm>
#include <concepts>
#include <iterator>
#include <ranges>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "corvantis/collections/SimpleList.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Random.h"

namespace Corvantis {

namespace Internal {

/// Pairs the elements of a range with their positions. It borrows a named range and owns a temporary one.
template <class Range>
class IndexedRange {
public:
    class Iterator {
    public:
        explicit Iterator(std::ranges::iterator_t<Range&> position) : _position(std::move(position)) {}

        std::pair<std::ranges::range_reference_t<Range&>, int> operator*() const { return {*_position, _index}; }
        Iterator& operator++() {
            ++_position;
            ++_index;
            return *this;
        }
        bool operator==(const std::ranges::sentinel_t<Range&>& end) const { return _position == end; }

    private:
        std::ranges::iterator_t<Range&> _position;
        int _index = 0;
    };

    explicit IndexedRange(Range&& range) : _range(std::forward<Range>(range)) {}

    [[nodiscard]] Iterator begin() { return Iterator(std::ranges::begin(_range)); }
    [[nodiscard]] auto end() { return std::ranges::end(_range); }

private:
    Range _range;
};

}  // namespace Internal

namespace CollectionsExt {

/// Takes a range, or a pointer or an optional that may hold one. It asks for at most one element.
template <class Collection>
[[nodiscard]] bool IsNullOrEmpty(Collection&& collection) {
    if constexpr (std::ranges::range<Collection>) {
        return std::ranges::begin(collection) == std::ranges::end(collection);
    } else {
        return !collection || IsNullOrEmpty(*collection);
    }
}

/// Cuts the list, or extends it with one result of `defaultValueCreator` per added element.
template <class T, std::invocable Creator>
    requires std::convertible_to<std::invoke_result_t<Creator&>, T>
void SetCount(std::vector<T>& list, int targetCount, Creator defaultValueCreator) {
    if (targetCount < 0) throw OutOfRangeException("The count is negative.");
    if (targetCount < CountOf(list)) list.erase(list.begin() + targetCount, list.end());
    while (CountOf(list) < targetCount) list.push_back(defaultValueCreator());
}

template <class T>
void SetCount(std::vector<T>& list, int targetCount, std::type_identity_t<T> defaultValue) {
    SetCount(list, targetCount, [&defaultValue] { return defaultValue; });
}

template <class T>
std::vector<T>& AddRangeRepeated(std::vector<T>& list, const std::type_identity_t<T>& repeatedItem, int count) {
    if (count < 0) throw ArgumentException("The count is negative.", "count");
    list.insert(list.end(), count, repeatedItem);
    return list;
}

/// Draws once per element from the shared generator, for the last one too: replays count on that.
template <std::ranges::random_access_range Elements>
    requires std::ranges::sized_range<Elements>
void Shuffle(Elements&& elements) {
    const int count = CountOf(elements);
    const auto first = std::ranges::begin(elements);
    for (int i = 0; i < count; ++i) {
        const int j = Random::Shared().Range(i, count);
        if (j != i) std::ranges::iter_swap(first + i, first + j);
    }
}

template <class T>
void Shuffle(SimpleList<T>& list) {
    Shuffle(list.AsSpan());
}

/// Writes each position into its element.
void FillIndexes(std::span<int> array);
/// Appends 0 to `length` - 1.
void FillIndexes(SimpleList<int>& list, int length);

/// Appends `length` new entities.
template <class Entity>
void FillEntities(SimpleList<Entity>& list, int length, std::string_view entitiesName) {
    list.Expand(list.Count() + length);
    for (int i = 0; i < length; ++i) list.AddWithoutExpand(Entity::Create(entitiesName));
}

/// `for (auto [card, index] : WithIndex(cards))`
template <std::ranges::range Range>
[[nodiscard]] Internal::IndexedRange<Range> WithIndex(Range&& enumerable) {
    return Internal::IndexedRange<Range>(std::forward<Range>(enumerable));
}

}  // namespace CollectionsExt
}  // namespace Corvantis
