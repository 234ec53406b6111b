/*
 * Provides a hash map and a hash set with a steady walking order. Entries live in an array of
 * slots, and a hash table gives the slot of each key; a removed entry leaves an empty slot, whose
 * index waits on a free list for a later add. Single entries come in through `Insert` and go out
 * through `Take`, which keep the three containers in step. The set is a thin layer over a map
 * whose values are all `true`.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/core/Exception.h"

inline namespace Runtime {

/// A hash map that is walked in the order of adding, except that a new entry takes the place freed most recently.
/// Iterators are indexes, so the map may change during a walk; references to entries end at the next add.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    template <class Map, class Item>
    class Iterator {
    public:
        using value_type = Entry;
        using difference_type = ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Map& map) : _map(&map) { SkipFree(); }

        // Needs an occupied slot: once the current entry is removed, the iterator may be advanced
        // but not read. Through a non-const map the key is writable too, yet it must stay as it
        // is, because `_slotOf` keeps its own copy.
        Item& operator*() const { return *_map->_slots[_slot]; }
        Item* operator->() const { return &**this; }
        Iterator& operator++() {
            ++_slot;
            SkipFree();
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        bool operator==(const Iterator&) const = default;
        // Not `==`, since a `Clear` during the walk can leave `_slot` beyond the end.
        bool operator==(std::default_sentinel_t) const { return _slot >= _map->_slots.size(); }

    private:
        void SkipFree() {
            while (_slot < _map->_slots.size() && !_map->_slots[_slot]) ++_slot;
        }

        // Null only in a default iterator, which must be assigned before it is read, advanced or
        // compared with the end.
        Map* _map = nullptr;
        size_t _slot = 0;
    };

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Add(entry.first, entry.second);
    }

    // Taken from `_slotOf`, because `_slots` also counts the empty places.
    [[nodiscard]] int Count() const { return static_cast<int>(_slotOf.size()); }
    [[nodiscard]] bool IsEmpty() const { return _slotOf.empty(); }
    [[nodiscard]] bool Contains(const Key& key) const { return _slotOf.contains(key); }

    void Reserve(int count) {
        // Checked first, since the casts below would turn a negative count into a huge one.
        if (count < 0) throw OutOfRangeException("A map cannot have a negative capacity.");
        _slots.reserve(static_cast<size_t>(count));
        _slotOf.reserve(static_cast<size_t>(count));
    }

    /// Null when the key is absent.
    [[nodiscard]] const Value* Find(const Key& key) const {
        const auto found = _slotOf.find(key);
        return found == _slotOf.end() ? nullptr : &_slots[found->second]->second;
    }
    [[nodiscard]] Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Throws when the key is absent.
    [[nodiscard]] const Value& Get(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw KeyNotFoundException();
    }
    [[nodiscard]] Value& Get(const Key& key) { return const_cast<Value&>(std::as_const(*this).Get(key)); }

    /// Adds a default value when the key is absent.
    Value& GetOrAdd(const Key& key) {
        Value* value = Find(key);
        return value ? *value : Insert(key, Value());
    }

    /// Throws when the key is present.
    Value& Add(Key key, Value value) {
        if (Contains(key)) throw DuplicateKeyException();
        return Insert(std::move(key), std::move(value));
    }

    bool TryAdd(Key key, Value value) {
        if (Contains(key)) return false;
        Insert(std::move(key), std::move(value));
        return true;
    }

    /// Adds the entry, or replaces the value where it stands.
    Value& Set(Key key, Value value) {
        if (Value* present = Find(key)) return *present = std::move(value);
        return Insert(std::move(key), std::move(value));
    }

    /// Removes an entry and hands its value over.
    std::optional<Value> Take(const Key& key) {
        // `key` may refer to the key inside the entry itself, so it must not be used after this
        // lookup.
        const auto found = _slotOf.find(key);
        if (found == _slotOf.end()) return std::nullopt;
        const size_t slot = found->second;
        _slotOf.erase(found);
        // The value is moved out and its slot freed before the return, so what the caller gets is
        // destroyed only when the map is consistent again.
        std::optional<Value> value = std::move(_slots[slot]->second);
        _slots[slot].reset();
        _freeSlots.push_back(slot);
        return value;
    }

    bool Remove(const Key& key) { return Take(key).has_value(); }

    void Clear() {
        _slotOf.clear();
        _freeSlots.clear();
        // The values die last: their destructors may look at the map.
        const auto dropped = std::exchange(_slots, {});
    }

    [[nodiscard]] auto begin() { return Iterator<OrderedMap, Entry>(*this); }
    [[nodiscard]] auto begin() const { return Iterator<const OrderedMap, const Entry>(*this); }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }

    /// The same pairs, in any order.
    bool operator==(const OrderedMap& other) const {
        // Keys are unique, so once every entry here has its match, equal counts rule out extras:
        // {a} against {a, b} passes the loop and fails on 1 against 2.
        for (const auto& [key, value] : *this) {
            const Value* match = other.Find(key);
            if (!match || !(*match == value)) return false;
        }
        return Count() == other.Count();
    }

private:
    // Expects an absent key, which the callers check. The slot freed last is used first: with a,
    // b, c in slots 0 to 2, removing a, then b, and adding d puts d in slot 1, so a walk gives d,
    // c.
    Value& Insert(Key key, Value value) {
        size_t slot = _slots.size();
        if (_freeSlots.empty()) {
            _slots.emplace_back();
        } else {
            slot = _freeSlots.back();
            _freeSlots.pop_back();
        }
        // Copies the key, so it must come before the move below.
        _slotOf.emplace(key, slot);
        return _slots[slot].emplace(std::move(key), std::move(value)).second;
    }

    // An empty optional marks a freed slot. Entries are never shifted to close a gap, since
    // `_slotOf` and iterators hold their indexes.
    std::vector<std::optional<Entry>> _slots;
    // Indexes of the empty slots, the one freed last at the back.
    std::vector<size_t> _freeSlots;
    std::unordered_map<Key, size_t, Hash, Equal> _slotOf;
};

/// A hash set with the order of `OrderedMap`.
template <class Key, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class OrderedSet {
    using Map = OrderedMap<Key, bool, Hash, Equal>;

public:
    class Iterator {
    public:
        using value_type = Key;
        using difference_type = ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const Map& map) : _entry(map) {}

        const Key& operator*() const { return _entry->first; }
        Iterator& operator++() {
            ++_entry;
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        bool operator==(const Iterator&) const = default;
        bool operator==(std::default_sentinel_t end) const { return _entry == end; }

    private:
        // Walks a const map, so that a key cannot be altered in place.
        typename Map::template Iterator<const Map, const typename Map::Entry> _entry;
    };

    OrderedSet() = default;
    OrderedSet(std::initializer_list<Key> keys) {
        // A repeated key is dropped quietly here, while the map's list constructor throws on one.
        for (const Key& key : keys) Add(key);
    }

    [[nodiscard]] int Count() const { return _map.Count(); }
    [[nodiscard]] bool IsEmpty() const { return _map.IsEmpty(); }
    [[nodiscard]] bool Contains(const Key& key) const { return _map.Contains(key); }

    /// False when the key was already there.
    bool Add(Key key) { return _map.TryAdd(std::move(key), true); }
    bool Remove(const Key& key) { return _map.Remove(key); }
    void Clear() { _map.Clear(); }

    [[nodiscard]] Iterator begin() const { return Iterator(_map); }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }

    // Compares the maps, so the order of the keys does not count.
    bool operator==(const OrderedSet&) const = default;

private:
    Map _map;
};

}  // namespace Runtime
