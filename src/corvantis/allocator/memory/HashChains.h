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

    /// The first slot with this masked hash that `matches`, or `NO_SLOT`.
    [[nodiscard]] int32_t Find(const Allocator& allocator, int32_t hashCode, auto matches) const {
        if (!buckets.IsCreated()) return NO_SLOT;
        const Slot* all = slots.GetValuePtr(allocator);
        int32_t index = Bucket(allocator, hashCode) - 1;
        while (index >= 0 && index < slots.Length()) {
            if (all[index].hashCode == hashCode && matches(all[index])) return index;
            index = all[index].next;
        }
        return NO_SLOT;
    }

    /// Makes a slot whose hash is set the head of its chain.
    void Link(const Allocator& allocator, int32_t index) {
        Slot& slot = slots.Item(allocator, index);
        slot.next = std::exchange(Bucket(allocator, slot.hashCode), index + 1) - 1;
    }

    /// Takes a slot out of its chain, and puts it in front of the free list.
    void Free(const Allocator& allocator, int32_t index, int32_t& freeList) {
        Slot* all = slots.GetValuePtr(allocator);
        int32_t& bucket = Bucket(allocator, all[index].hashCode);
        if (bucket == index + 1) {
            bucket = all[index].next + 1;
        } else {
            int32_t previous = bucket - 1;
            while (all[previous].next != index) previous = all[previous].next;
            all[previous].next = all[index].next;
        }
        all[index].hashCode = -1;
        all[index].next = std::exchange(freeList, index);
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
