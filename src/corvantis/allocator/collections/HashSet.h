/*
 * Implements a hash set whose elements sit in an array of slots, chained by bucket through
 * HashChains. Contains, Add and Remove all look up through FindSlot, and Add gets its place from
 * TakeSlot, which reuses freed slots before it takes fresh ones and grows the arrays only when
 * neither is left. A plain assignment copies the handle and the counters but shares the arrays, so
 * after a change through one copy the others are out of date. Set and CopyFrom give a set arrays
 * of its own.
 */
#pragma once

#include "corvantis/allocator/memory/HashChains.h"

namespace Corvantis::MemoryAllocator {

/// A set in allocator memory, walked in slot order; a new element takes the slot freed last. The default is empty.
/// Elements are the same when all their bytes are, so a pointer whose cache has been refreshed is another element.
template <class T>
class HashSet : public Enumerable<HashSet<T>> {
public:
    static constexpr bool HOLDS_ADDRESS = true;

    // The hash code is kept masked, and is -1 in a slot that was never used since Initialize. In a
    // freed slot, next leads to the one to reuse after it.
    struct Slot {
        int32_t hashCode;
        int32_t next;
        T value;
    };

    HashSet() = default;
    HashSet(Allocator& allocator, int32_t capacity) { Initialize(allocator, capacity); }
    HashSet(Allocator& allocator, const HashSet& other) { Set(allocator, other); }

    [[nodiscard]] static bool Equal(const T& left, const T& right) { return BytesEqual(left, right); }
    [[nodiscard]] static int32_t GetHashCode(const T& item) { return StableHash(item); }

    [[nodiscard]] bool IsCreated() const { return _table.buckets.IsCreated(); }
    [[nodiscard]] int32_t Count() const { return _count; }
    [[nodiscard]] int32_t Capacity() const { return _table.slots.Length(); }
    /// One past the highest slot used since it was last empty.
    [[nodiscard]] int32_t LastIndex() const { return _lastIndex; }
    /// The exclusive or of the elements' hashes.
    [[nodiscard]] int32_t GetHash() const { return _hash; }
    [[nodiscard]] const MemPtr& GetMemPtr() const { return _table.buckets.GetMemPtr(); }
    [[nodiscard]] Allocator& GetAllocator() const { return _table.buckets.GetAllocator(); }
    [[nodiscard]] Slot* GetSlotPtr(const Allocator& allocator) const { return _table.slots.GetValuePtr(allocator); }
    [[nodiscard]] Slot* GetSlotPtr() const { return _table.slots.GetValuePtr(); }
    [[nodiscard]] auto GetPlaces(const Allocator& allocator) const {
        // Bounded by the last index and not the count, since freed slots can lie between used
        // ones.
        return SlotPlaces<Slot, &Slot::value>{GetSlotPtr(allocator), _lastIndex};
    }

    [[nodiscard]] bool Contains(const Allocator& allocator, const T& item) const {
        return FindSlot(allocator, item) != nullptr;
    }

    [[nodiscard]] bool Equals(const Allocator& allocator, const HashSet& other) const {
        // Count and hash rule out most unequal sets cheaply, but equal hashes prove nothing, so
        // the elements are looked up as well. One direction is enough, as both sets have equally
        // many elements and no duplicates.
        return _count == other._count && _hash == other._hash &&
               std::ranges::all_of(this->GetEnumerator(allocator),
                                   [&](const T& item) { return other.Contains(allocator, item); });
    }

    /// False when it was there already.
    bool Add(Allocator& allocator, T value) {
        if (Contains(allocator, value)) return false;
        const int32_t index = TakeSlot(allocator);
        // The slot array is fetched after TakeSlot, which may have replaced it by a larger one.
        Slot& slot = GetSlotPtr(allocator)[index];
        slot.hashCode = MaskHash(GetHashCode(value));
        // Copies padding bytes too, which an assignment need not keep and which count when
        // elements are compared.
        std::memcpy(&slot.value, &value, sizeof(T));
        // Link is given only the index, so the slot's hash code must be written before.
        _table.Link(allocator, index);
        // The unmasked hash goes in here and Remove applies it again, which cancels it: 5 ^ 3 is
        // 6, and 6 ^ 3 is 5. The order of additions therefore doesn't matter.
        _hash ^= GetHashCode(value);
        ++_count;
        return true;
    }
    bool Add(T value) { return Add(GetAllocator(), value); }

    // Takes the item by value, because RemoveWhere passes a reference into the very slot that is
    // zeroed below, and the hash is still needed after that.
    bool Remove(const Allocator& allocator, T item) {
        Slot* slot = FindSlot(allocator, item);
        if (!slot) return false;
        _table.Free(allocator, *slot, _freeList);
        std::memset(static_cast<void*>(&slot->value), 0, sizeof(T));
        _hash ^= GetHashCode(item);
        // Once the set is empty, filling starts again at slot 0 and the list of freed slots is
        // dropped.
        if (--_count == 0) ForgetSlots();
        return true;
    }
    bool Remove(T item) { return Remove(GetAllocator(), item); }

    /// Union, difference and intersection with a set in the same allocator.
    void Add(Allocator& allocator, const HashSet& other) {
        for (const T& item : other.GetEnumerator(allocator)) Add(allocator, item);
    }
    void Remove(const Allocator& allocator, const HashSet& other) { RemoveWhere(allocator, other, true); }
    void RemoveExcept(const Allocator& allocator, const HashSet& other) { RemoveWhere(allocator, other, false); }

    void Clear(Allocator& allocator) {
        // Nothing has been used since the set was last empty, which also covers a set without
        // arrays.
        if (_lastIndex < 1) return;
        _table.Clear(allocator, _lastIndex);
        _count = _hash = 0;
        ForgetSlots();
    }

    /// Becomes a copy with new arrays, and does not free those that it had.
    void Set(Allocator& allocator, const HashSet& other) {
        // Copied before the assignment below, which brings over the counters but also the other's
        // own table; the copy then takes that table's place.
        const HashChains<Slot> copy{{allocator, other._table.buckets}, {allocator, other._table.slots}};
        *this = other;
        _table = copy;
    }

    /// Becomes a copy in its own arrays, where their sizes allow.
    void CopyFrom(Allocator& allocator, const HashSet& other) {
        // Holds on to this set's arrays, since the assignment below overwrites the table with the
        // other's.
        HashChains<Slot> own = _table;
        MemArrayExt::CopyExact(allocator, other._table.buckets, own.buckets);
        own.slots.CopyFrom(allocator, other._table.slots);
        *this = other;
        _table = own;
    }

    /// Frees its arrays, and takes over the other's.
    void ReplaceWith(Allocator& allocator, const HashSet& other) {
        // Equal pointers mean that both share their arrays, and disposing would free the ones
        // being taken over.
        if (GetMemPtr() != other.GetMemPtr()) std::exchange(*this, other).Dispose(allocator);
    }

    // The set is back to its default before the arrays are freed, so a later Add with an allocator
    // starts it anew.
    void Dispose(Allocator& allocator) { std::exchange(*this, {})._table.Dispose(allocator); }
    void Dispose() { Dispose(GetAllocator()); }

private:
    void Initialize(Allocator& allocator, int32_t capacity) {
        const int32_t size = HashHelpers::GetPrime(capacity);
        _table = {{allocator, size}, {allocator, size}};
        for (Slot& slot : _table.slots.GetEnumerator(allocator)) slot.hashCode = -1;
        _freeList = NO_SLOT;
    }

    [[nodiscard]] Slot* FindSlot(const Allocator& allocator, const T& item) const {
        // The hash must be masked just as Add stored it, or no slot would match.
        return _table.Find(allocator, MaskHash(GetHashCode(item)),
                           [&item](const Slot& slot) { return Equal(slot.value, item); });
    }

    int32_t TakeSlot(Allocator& allocator) {
        // Comes first, since a default set's free list is 0, which would otherwise be read as a
        // freed slot.
        if (!IsCreated()) Initialize(allocator, 0);
        // If slot 4 is freed and then slot 2, the next two additions get 2 and then 4.
        if (_freeList != NO_SLOT) return std::exchange(_freeList, GetSlotPtr(allocator)[_freeList].next);
        if (_lastIndex == Capacity()) {
            // No slot is free at this point, so the count equals the last index and the new size
            // is derived from a full table.
            const int32_t size = HashHelpers::ExpandPrime(_count);
            const MemArray<Slot> slots(allocator, size);
            _table.MoveInto(allocator, {{allocator, size}, slots}, _lastIndex);
        }
        return _lastIndex++;
    }

    void ForgetSlots() {
        _lastIndex = 0;
        _freeList = NO_SLOT;
    }

    void RemoveWhere(const Allocator& allocator, const HashSet& other, bool isInOther) {
        for (const T& item : this->GetEnumerator(allocator)) {
            // Removing while walking works because no element changes its slot. When the last one
            // goes, the last index drops to 0.
            if (other.Contains(allocator, item) == isInOther) Remove(allocator, item);
        }
    }

    HashChains<Slot> _table;
    int32_t _count = 0;
    int32_t _lastIndex = 0;
    int32_t _freeList = 0;
    int32_t _hash = 0;
};

}  // namespace Corvantis::MemoryAllocator
