/*
 * Maps keys to values with two arrays of equal length: buckets, which hold the heads of the hash
 * chains, and slots, which hold the entries. A look-up masks the key's hash and follows one chain.
 * An insertion looks the key up first, then takes a freed slot or the next unused one, growing
 * both arrays when they are full, and links the entry into its chain. Removal unlinks the entry
 * and puts its slot on a free list that runs through the same `next` fields. The methods that take
 * an allocator resolve the arrays through it, and the shorter overloads fetch it from the bucket
 * array.
 */
#pragma once

#include <optional>

#include "corvantis/allocator/memory/HashChains.h"

namespace Corvantis::MemoryAllocator {

/// `ThrowOnExisting` does not throw: like `None`, it leaves the present value.
enum class InsertionBehavior { None, OverwriteExisting, ThrowOnExisting };

/// A hash map in allocator memory, walked in slot order; a new entry takes the slot freed last. The default is empty.
/// Keys compare by `==` and hash by `StableHash`. A reference to a value ends at the next insertion.
template <class TKey, class TValue>
class Dictionary : public Enumerable<Dictionary<TKey, TValue>> {
public:
    static constexpr bool HOLDS_ADDRESS = true;

    static_assert(
        requires(TKey key) { key.GetHashCode(); } || std::is_scalar_v<TKey> ||
            std::has_unique_object_representations_v<TKey>,
        "A key with padding or floats needs a GetHashCode: equal keys could differ in their bytes.");

    // While an entry is in use, `hashCode` is not negative and `next` is the following slot in its
    // chain. Once freed, `hashCode` is -1 and `next` is the following free slot. In both lists -1
    // marks the end.
    struct Entry {
        int32_t hashCode;
        int32_t next;
        TKey key;
        TValue value;
    };

    Dictionary() = default;
    Dictionary(Allocator& allocator, int32_t capacity) { Resize(allocator, HashHelpers::GetPrime(capacity)); }

    [[nodiscard]] bool IsCreated() const { return _table.buckets.IsCreated(); }
    // Freed slots still lie below `_lastIndex`: with 5 slots used so far and 2 of them freed, the
    // count is 3.
    [[nodiscard]] int32_t Count() const { return _lastIndex - _freeCount; }
    /// One past the highest slot ever used.
    [[nodiscard]] int32_t LastIndex() const { return _lastIndex; }
    // The bucket array stands for the whole dictionary: CopyFrom and ReplaceWith take two with the
    // same one to be the same storage.
    [[nodiscard]] const MemPtr& GetMemPtr() const { return _table.buckets.GetMemPtr(); }
    // Comes from the bucket array, so the overloads without an allocator are for a dictionary that
    // has been created.
    [[nodiscard]] Allocator& GetAllocator() const { return _table.buckets.GetAllocator(); }
    [[nodiscard]] Entry* GetEntryPtr(const Allocator& allocator) const { return _table.slots.GetValuePtr(allocator); }
    [[nodiscard]] SlotPlaces<Entry> GetPlaces(const Allocator& allocator) const {
        return {GetEntryPtr(allocator), _lastIndex};
    }

    /// Null when the key is absent.
    [[nodiscard]] TValue* Find(const Allocator& allocator, const TKey& key) const {
        Entry* entry = FindEntry(allocator, key);
        return entry ? &entry->value : nullptr;
    }

    [[nodiscard, gnu::always_inline]] TValue& Item(const Allocator& allocator, const TKey& key) const {
        if (TValue* value = Find(allocator, key)) return *value;
        ThrowKeyNotFound();
    }
    TValue& operator[](const TKey& key) const { return Item(GetAllocator(), key); }

    // Returns a copy, which a later insertion does not affect, unlike the pointer from Find.
    [[nodiscard]] std::optional<TValue> TryGetValue(const Allocator& allocator, const TKey& key) const {
        const TValue* value = Find(allocator, key);
        return value ? std::optional(*value) : std::nullopt;
    }

    [[nodiscard]] bool ContainsKey(const Allocator& allocator, const TKey& key) const {
        return FindEntry(allocator, key) != nullptr;
    }

    /// By the value's `==`. Cached pointers, and values without one, compare by their bytes, cache included.
    [[nodiscard]] bool ContainsValue(const Allocator& allocator, const TValue& value) const {
        // Visits the slots one by one, since values are not indexed. The `this->` is needed
        // because the base class depends on the template parameters.
        return std::ranges::any_of(this->GetEnumerator(allocator), [&value](const Entry& entry) {
            if constexpr (!std::equality_comparable<TValue> || requires { value.GetMemPtr(); }) {
                return BytesEqual(entry.value, value);
            } else {
                return entry.value == value;
            }
        });
    }

    /// Inserts a default value when the key is absent.
    TValue& GetValue(Allocator& allocator, TKey key, bool& exist) {
        exist = !TryAdd(allocator, key, TValue());
        // Looked up again after the insertion, because that may have moved the slots.
        return Item(allocator, key);
    }
    TValue& GetValue(Allocator& allocator, TKey key) {
        bool exist = false;
        return GetValue(allocator, key, exist);
    }
    TValue& GetValue(TKey key) { return GetValue(GetAllocator(), key); }

    /// Does nothing when the key is present.
    void Add(Allocator& allocator, TKey key, TValue value) {
        TryInsert(allocator, key, value, InsertionBehavior::ThrowOnExisting);
    }
    void Add(TKey key, TValue value) { Add(GetAllocator(), key, value); }
    bool TryAdd(Allocator& allocator, TKey key, TValue value) {
        return TryInsert(allocator, key, value, InsertionBehavior::None);
    }

    // Returns whether it wrote something: true for a new or overwritten entry, false when the
    // present value was left. Key and value are taken by copy, so they stay good if they came from
    // this table and TakeSlot moves it.
    bool TryInsert(Allocator& allocator, TKey key, TValue value, InsertionBehavior behavior) {
        if (TValue* present = Find(allocator, key)) {
            if (behavior == InsertionBehavior::OverwriteExisting) *present = value;
            return behavior == InsertionBehavior::OverwriteExisting;
        }
        const int32_t index = TakeSlot(allocator);
        // The entry pointer is fetched only after TakeSlot, which may have replaced the array. The
        // hash must be stored before Link, which picks the bucket by it and then sets the real
        // `next`.
        GetEntryPtr(allocator)[index] = {MaskHash(StableHash(key)), NO_SLOT, key, value};
        _table.Link(allocator, index);
        return true;
    }

    bool Remove(Allocator& allocator, const TKey& key, TValue& value) {
        Entry* entry = FindEntry(allocator, key);
        // The output is set in both cases, to a default when the key is absent. Memory that the
        // value refers to is not freed here.
        value = entry ? entry->value : TValue();
        if (!entry) return false;
        _table.Free(allocator, *entry, _freeList);
        // Must change together with the free list, as TakeSlot reads the list only while this
        // count is positive.
        ++_freeCount;
        return true;
    }
    bool Remove(Allocator& allocator, const TKey& key) {
        TValue removed{};
        return Remove(allocator, key, removed);
    }
    bool Remove(const TKey& key) { return Remove(GetAllocator(), key); }

    /// A default value when the key was absent.
    TValue GetValueAndRemove(Allocator& allocator, const TKey& key) {
        TValue removed{};
        Remove(allocator, key, removed);
        return removed;
    }

    void Clear(Allocator& allocator) {
        if (_lastIndex <= 0) return;
        // Keeps the capacity. The cleared slots have a hash code of 0, which would pass for used,
        // so `_lastIndex` has to drop to 0 as well to keep walks away from them.
        _table.Clear(allocator, std::exchange(_lastIndex, 0));
        _freeList = NO_SLOT;
        _freeCount = 0;
    }

    /// Returns how many slots it has afterwards.
    int32_t EnsureCapacity(Allocator& allocator, int32_t capacity) {
        if (_table.slots.Length() < capacity) Resize(allocator, HashHelpers::GetPrime(capacity));
        return _table.slots.Length();
    }

    void CopyFrom(Allocator& allocator, const Dictionary& other) {
        if (GetMemPtr() == other.GetMemPtr()) return;
        // The lengths must match exactly, because the bucket is the hash modulo the bucket count:
        // hash 10 lies in bucket 3 of 7, but would be sought in bucket 10 of 11.
        MemArrayExt::CopyExact(allocator, other._table.buckets, _table.buckets);
        MemArrayExt::CopyExact(allocator, other._table.slots, _table.slots);
        _lastIndex = other._lastIndex;
        _freeList = other._freeList;
        _freeCount = other._freeCount;
    }

    /// Frees its arrays, and takes over the other's.
    void ReplaceWith(Allocator& allocator, const Dictionary& other) {
        // Without the test, an alias of the same storage would have its own arrays freed.
        // Afterwards both dictionaries refer to the same arrays, so only one of them may dispose
        // of them.
        if (GetMemPtr() != other.GetMemPtr()) std::exchange(*this, other).Dispose(allocator);
    }

    void Dispose(Allocator& allocator) { std::exchange(*this, {})._table.Dispose(allocator); }

private:
    /// Out of line, so that a look-up is small enough to be inlined.
    [[noreturn, gnu::noinline]] static void ThrowKeyNotFound() {
        throw KeyNotFoundException("The given key was not present in the dictionary.");
    }

    [[nodiscard]] Entry* FindEntry(const Allocator& allocator, const TKey& key) const {
        return _table.Find(allocator, MaskHash(StableHash(key)),
                           [&key](const Entry& entry) { return entry.key == key; });
    }

    // Freed slots go first, the latest in front: after slots 2 and then 5 are freed, 5 is handed
    // out, then 2. A default dictionary has length 0 and `_lastIndex` 0, so its first insertion
    // creates the arrays. The slot belongs to no chain until it is linked.
    int32_t TakeSlot(Allocator& allocator) {
        if (_freeCount > 0) {
            --_freeCount;
            return std::exchange(_freeList, GetEntryPtr(allocator)[_freeList].next);
        }
        if (_lastIndex == _table.slots.Length()) Resize(allocator, HashHelpers::ExpandPrime(_lastIndex));
        return _lastIndex++;
    }

    void Resize(Allocator& allocator, int32_t newSize) {
        // The first slot to be freed stores this as its `next`, so it has to be the end mark and
        // not the default 0.
        if (!IsCreated()) _freeList = NO_SLOT;
        // Entries keep their slot numbers and only the chains are rebuilt, so `_lastIndex` and the
        // free list remain valid.
        _table.MoveInto(allocator, {{allocator, newSize}, {allocator, newSize}}, _lastIndex);
    }

    HashChains<Entry> _table;
    int32_t _lastIndex = 0;
    int32_t _freeList = 0;
    int32_t _freeCount = 0;
    // Named and zeroed because ContainsValue compares a dictionary stored as a value by its bytes.
    [[maybe_unused]] uint32_t _padding = 0;
};

}  // namespace Corvantis::MemoryAllocator
