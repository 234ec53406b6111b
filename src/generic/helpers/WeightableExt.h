#pragma once

#include <concepts>
#include <ranges>

#include "runtime/core/Convert.h"
#include "runtime/core/Random.h"

namespace Generic {

template <class T>
concept IWeightable = requires(const T& item) {
    { item.Weight() } -> std::same_as<int>;
};

template <class Items>
concept WeightableRange = IWeightable<std::ranges::range_value_t<const Items>>;

/// Picks from a collection at random, in proportion to its elements' weights.
namespace WeightableExt {

[[nodiscard]] int TotalWeight(const WeightableRange auto& items) {
    int total = 0;
    for (const auto& item : items) total = WrappingAdd(total, item.Weight());
    return total;
}

/// The first position at which the running sum exceeds `weight`; the count when it never does.
[[nodiscard]] int GetIndexByWeight(const WeightableRange auto& items, int weight) {
    int index = 0;
    int sum = 0;
    for (const auto& item : items) {
        sum = WrappingAdd(sum, item.Weight());
        if (sum > weight) break;
        ++index;
    }
    return index;
}

/// False, with index 0, when there is nothing to pick. A lone element is picked without a draw, whatever its weight.
bool Roll(const WeightableRange auto& items, int& index) {
    index = 0;
    if (std::ranges::distance(items) == 1) return true;

    const int total = TotalWeight(items);
    if (total <= 0) return false;
    index = GetIndexByWeight(items, Random::Shared().Range(0, total));
    return true;
}

}  // namespace WeightableExt
}  // namespace Generic
