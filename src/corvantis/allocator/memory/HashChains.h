#pragma once

#include "corvantis/allocator/memory/MemArray.h"

namespace Corvantis::MemoryAllocator {

inline constexpr int32_t NO_SLOT = -1;

/// What a slot stores of a hash; never negative, which marks a free slot.
[[nodiscard]] constexpr int32_t MaskHash(int32_t hash) {
    return hash & INT32_MAX;
}

/// The two arrays of a hash collection, whose chains run through its slots. `Slot` starts with `hashCode` and `next`.
template <class Slot>
struct HashChains {
    /// The first slot of each chain, plus one.
    MemArray<int32_t> buckets;
    MemArray<Slot> slots;

    /// The first slot with this masked hash that `matches`, or null.
    [[nodiscard, gnu::always_inline]] Slot* Find(const Allocator& allocator, int32_t hashCode, auto matches) const {
        if (!buckets.IsCreated()) return nullptr;
        Slot* all = slots.GetValuePtr(allocator);
        int32_t index = Bucket(allocator, hashCode) - 1;
        while (static_cast<uint32_t>(index) < static_cast<uint32_t>(slots.Length())) {
            if (all[index].hashCode == hashCode && matches(all[index])) return &all[index];
            index = all[index].next;
        }
        return nullptr;
    }

    /// Makes a slot whose hash is set the head of its chain.
    void Link(const Allocator& allocator, int32_t index) {
        Slot& slot = slots.Item(allocator, index);
        slot.next = std::exchange(Bucket(allocator, slot.hashCode), index + 1) - 1;
    }

    /// Takes a slot out of its chain, and puts it in front of the free list.
    void Free(const Allocator& allocator, Slot& slot, int32_t& freeList) {
        Slot* all = slots.GetValuePtr(allocator);
        const auto index = static_cast<int32_t>(&slot - all);
        int32_t& bucket = Bucket(allocator, slot.hashCode);
        if (bucket == index + 1) {
            bucket = slot.next + 1;
        } else {
            int32_t previous = bucket - 1;
            while (all[previous].next != index) previous = all[previous].next;
            all[previous].next = slot.next;
        }
        slot.hashCode = -1;
        slot.next = std::exchange(freeList, index);
    }

    /// Moves the first `lastIndex` slots into `grown`, which is new and zeroed, and takes its place.
    void MoveInto(Allocator& allocator, HashChains grown, int32_t lastIndex) {
        MemArrayExt::CopyNoChecks(allocator, slots, 0, grown.slots, 0, lastIndex);
        for (int32_t index = 0; index < lastIndex; ++index) {
            if (grown.slots.Item(allocator, index).hashCode >= 0) grown.Link(allocator, index);
        }
        std::exchange(*this, grown).Dispose(allocator);
    }

    void Clear(Allocator& allocator, int32_t lastIndex) {
        buckets.Clear(allocator);
        slots.Clear(allocator, 0, lastIndex);
    }

    void Dispose(Allocator& allocator) {
        buckets.Dispose(allocator);
        slots.Dispose(allocator);
    }

private:
    [[nodiscard]] int32_t& Bucket(const Allocator& allocator, int32_t hashCode) const {
        return buckets.GetValuePtr(
            allocator)[static_cast<uint32_t>(hashCode) % static_cast<uint32_t>(buckets.Length())];
    }
};

}  // namespace Corvantis::MemoryAllocator
