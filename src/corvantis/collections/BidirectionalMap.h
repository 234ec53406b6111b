#pragma once

#include <concepts>
#include <optional>
#include <ranges>

#include "runtime/core/OrderedMap.h"

namespace Corvantis {

/// Pairs of two different types, found from either side. A lookup or removal of an absent key throws.
template <class TFirst, class TSecond>
class BidirectionalMap {
    static_assert(!std::same_as<TFirst, TSecond>, "The sides are told apart by their types.");

public:
    BidirectionalMap() = default;
    /// With room for `count` pairs.
    explicit BidirectionalMap(int count) {
        Pairs().firstToSecond.Reserve(count);
        Pairs().secondToFirst.Reserve(count);
    }

    /// Drops the pairs for good: only `IsNullOrEmpty` may be asked afterwards.
    void Dispose() { _maps.reset(); }

    [[nodiscard]] int Count() const { return Pairs().firstToSecond.Count(); }
    [[nodiscard]] bool IsNullOrEmpty() const {
        return !_maps || _maps->firstToSecond.IsEmpty() || _maps->secondToFirst.IsEmpty();
    }

    // Live views, in the order of `OrderedMap`.
    [[nodiscard]] auto FirstValues() const { return std::views::values(Pairs().secondToFirst); }
    [[nodiscard]] auto SecondValues() const { return std::views::values(Pairs().firstToSecond); }

    [[nodiscard]] const TSecond& GetByFirst(const TFirst& first) const { return Pairs().firstToSecond.Get(first); }
    [[nodiscard]] const TFirst& GetBySecond(const TSecond& second) const { return Pairs().secondToFirst.Get(second); }
    const TSecond& operator[](const TFirst& first) const { return GetByFirst(first); }
    const TFirst& operator[](const TSecond& second) const { return GetBySecond(second); }

    // On a miss, the partner is set to its default.
    bool TryGetByFirst(const TFirst& first, TSecond& second) const {
        return TryGet(Pairs().firstToSecond, first, second);
    }
    bool TryGetBySecond(const TSecond& second, TFirst& first) const {
        return TryGet(Pairs().secondToFirst, second, first);
    }
    bool TryGetValue(const TFirst& first, TSecond& second) const { return TryGetByFirst(first, second); }
    bool TryGetValue(const TSecond& second, TFirst& first) const { return TryGetBySecond(second, first); }

    /// Throws when either side is present.
    void Add(const TFirst& first, const TSecond& second) {
        if (Pairs().firstToSecond.Contains(first) || Pairs().secondToFirst.Contains(second)) {
            throw ArgumentException("Detected duplicate for bidirectional map.");
        }
        Set(first, second);
    }

    /// Overwrites without removing anything: a former partner of either side still leads to it.
    void Set(TFirst first, TSecond second) {
        Pairs().firstToSecond.Set(first, second);
        Pairs().secondToFirst.Set(second, first);
    }
    void Set(TSecond second, TFirst first) { Set(std::move(first), std::move(second)); }

    void Remove(const TFirst& first) { RemovePair(first, GetByFirst(first)); }
    void Remove(const TSecond& second) { RemovePair(GetBySecond(second), second); }

    void Clear() {
        Pairs().firstToSecond.Clear();
        Pairs().secondToFirst.Clear();
    }

private:
    struct Maps {
        OrderedMap<TFirst, TSecond> firstToSecond;
        OrderedMap<TSecond, TFirst> secondToFirst;
    };

    template <class Key, class Value>
    static bool TryGet(const OrderedMap<Key, Value>& map, const Key& key, Value& value) {
        const Value* found = map.Find(key);
        value = found ? *found : Value();
        return found != nullptr;
    }

    /// By value, because the arguments may lie in the entries that go.
    void RemovePair(TFirst first, TSecond second) {
        Pairs().firstToSecond.Remove(first);
        Pairs().secondToFirst.Remove(second);
    }

    [[nodiscard]] Maps& Pairs() { return Require(_maps, "map"); }
    [[nodiscard]] const Maps& Pairs() const { return Require(_maps, "map"); }

    std::optional<Maps> _maps{std::in_place};
};

}  // namespace Corvantis
