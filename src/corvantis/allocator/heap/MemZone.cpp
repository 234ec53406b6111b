#include "corvantis/allocator/heap/MemZone.h"

#include <cstring>
#include <new>

#include <fmt/format.h>

#include "runtime/core/Exception.h"
#include "runtime/core/Pages.h"

namespace Corvantis::MemoryAllocator {
namespace {

constexpr int64_t SENTINEL = offsetof(MemZone, blocklist);
constexpr int64_t FIRST_BLOCK = ZONE_HEADER_SIZE;

constexpr const char* FAULT_TEXTS[] = {
    "CheckHeap: next block is null\n",
    "CheckHeap: block size does not touch the next block\n",
    "CheckHeap: next block doesn't have proper back link\n",
    "CheckHeap: two consecutive free blocks\n",
};

/// Makes a free block of the bytes right behind `before`.
MemBlock& LinkFreeBlockAfter(MemZone& zone, MemBlock& before, int32_t size) {
    const int64_t offset = zone.OffsetOf(&before) + before.size;
    MemBlock& block = zone.Block(offset);
    block.size = size;
    block.state = BLOCK_STATE_FREE;
    block.prev = zone.OffsetOf(&before);
    block.next = before.next;
    zone.Block(block.next).prev = offset;
    before.next = offset;
    return block;
}

/// The rover walks forward through memory that it has not seen for a while, and a split writes a header in the few
/// hundred bytes ahead of it. So each split asks for the lines a little further on, for writing, in time for the splits
/// that will need them.
void PrefetchAhead(const MemBlock& rest) {
    constexpr int32_t WINDOW_START = 640;
    constexpr int32_t WINDOW_END = 1216;
    const auto* start = reinterpret_cast<const std::byte*>(&rest);
    const int32_t end = std::min(rest.size, WINDOW_END);
    for (int32_t offset = WINDOW_START; offset < end; offset += 64) __builtin_prefetch(start + offset, 1);
}

/// Visits the blocks in order until `visit` returns true, and tells whether it did.
bool AnyBlock(MemZone& zone, auto visit) {
    for (int64_t offset = zone.blocklist.next; offset != SENTINEL; offset = zone.Block(offset).next) {
        if (visit(zone.Block(offset))) return true;
    }
    return false;
}

bool IsLast(const MemBlock& block) {
    return int64_t{block.next} == SENTINEL;
}

std::vector<HeapFault> FaultsOf(MemZone& zone, MemBlock& block) {
    if (reinterpret_cast<uintptr_t>(&zone) + static_cast<uintptr_t>(int64_t{block.next}) == 0)
        return {HeapFault::NextIsNull};

    const int64_t offset = zone.OffsetOf(&block);
    const MemBlock& next = zone.Block(block.next);
    std::vector<HeapFault> faults;
    if (offset + block.size != int64_t{block.next}) faults.push_back(HeapFault::SizeDoesNotTouch);
    if (int64_t{next.prev} != offset) faults.push_back(HeapFault::BadBackLink);
    if (block.IsFree() && next.IsFree()) faults.push_back(HeapFault::TwoFreeBlocks);
    return faults;
}

/// Out of line, so that the size check stays small enough to be inlined into the search.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowForRequestSize() {
    throw Exception();
}

template <class Header>
Header HeaderAt(std::span<const std::byte> image, int64_t offset) {
    Header header;
    std::memcpy(&header, image.data() + offset, sizeof(Header));
    return header;
}

}  // namespace

int32_t MzGetMemBlockSize(int64_t size) {
    if (size < 0 || size > MAX_REQUEST_SIZE) [[unlikely]]
        ThrowForRequestSize();
    return static_cast<int32_t>(Align(size)) + BLOCK_HEADER_SIZE;
}

void MzFreeZone::operator()(MemZone* zone) const {
    if (mappedSize == 0) {
        std::free(zone);
    } else {
        Pages::Free(zone, mappedSize);
    }
}

OwnedZone MzCreateZoneEmpty(int64_t size) {
    const size_t bytes = MzGetMemBlockSize(size) + ZONE_HEADER_SIZE;
    // Zeroed, or the bytes that no block has used would carry the process's old heap into a stream. A large zone gets
    // pages of its own, huge ones where it can: its blocks are freed in any order, so its headers are read at random.
    if (bytes >= Pages::HUGE_PAGE_SIZE) return {static_cast<MemZone*>(Pages::Allocate(bytes)), MzFreeZone{bytes}};
    OwnedZone zone(static_cast<MemZone*>(std::calloc(bytes, 1)));
    if (!zone) throw std::bad_alloc();
    return zone;
}

OwnedZone MzCreateZone(int64_t size) {
    OwnedZone zone = MzCreateZoneEmpty(size);
    zone->size = MzGetMemBlockSize(size) + ZONE_HEADER_SIZE;
    MzClearZone(*zone);
    return zone;
}

void MzClearZone(MemZone& zone) {
    zone.blocklist.state = BLOCK_STATE_USED;
    zone.blocklist.next = zone.blocklist.prev = zone.rover = FIRST_BLOCK;

    MemBlock& block = zone.Block(FIRST_BLOCK);
    block.size = zone.size - ZONE_HEADER_SIZE;
    block.state = BLOCK_STATE_FREE;
    block.next = block.prev = SENTINEL;
}

void MzReallocZone(OwnedZone& zone, int32_t newSize) {
    if (zone->size >= newSize) return;

    OwnedZone grown = MzCreateZone(newSize);
    const int32_t growth = grown->size - zone->size;
    std::memcpy(grown->Start(), zone->Start(), zone->size);
    grown->size += growth;

    MemBlock& last = grown->Block(grown->blocklist.prev);
    if (last.IsFree()) {
        last.size += growth;
    } else {
        grown->rover = grown->OffsetOf(&LinkFreeBlockAfter(*grown, last, growth));
    }
    zone = std::move(grown);
}

std::byte* MzMalloc(MemZone& zone, int64_t size) {
    const int32_t needed = MzGetMemBlockSize(size);
    // The candidates are the blocks that follow a used one, from the rover's block round to the one before it. A free
    // block right behind another free one, which only a free that spares its previous block leaves, is passed over.
    MemBlock& rover = zone.Block(zone.rover);
    MemBlock& beforeRover = zone.Block(rover.prev);
    MemBlock* base = beforeRover.IsFree() ? &rover : &beforeRover;
    const MemBlock* last = &zone.Block(base->prev);
    if (base == last) return nullptr;
    for (MemBlock* current = base;;) {
        MemBlock* next = &zone.Block(current->next);
        if (!current->IsFree()) base = next;
        current = next;
        if (base->IsFree() && base->size >= needed) return MzAlloc(zone, *base, needed);
        if (current == last) return nullptr;
    }
}

std::byte* MzAlloc(MemZone& zone, MemBlock& baseBlock, int32_t size) {
    if (const int32_t remainder = baseBlock.size - size; remainder > MIN_FRAGMENT) {
        baseBlock.size = size;
        PrefetchAhead(LinkFreeBlockAfter(zone, baseBlock, remainder));
    }
    baseBlock.state = BLOCK_STATE_USED;
    zone.rover = baseBlock.next;
    return baseBlock.Payload();
}

void MzFree(MemZone& zone, std::byte* payload, bool freePrev) {
    MemBlock& block = MemBlock::OfPayload(payload);
    const int64_t offset = zone.OffsetOf(&block);
    const int64_t previousOffset = block.prev;
    const int64_t nextOffset = block.next;
    MemBlock& previous = zone.Block(previousOffset);
    MemBlock& next = zone.Block(nextOffset);
    // The neighbours' headers are seldom in the cache, and whether they merge is a coin toss. So every field that a
    // merge needs is read whether it merges or not, and the merges are chosen, not branched to: the code that follows
    // runs while their lines load, instead of being thrown away by a mispredicted branch when they arrive.
    const bool mergesPrevious = freePrev & previous.IsFree();
    const bool mergesNext = next.IsFree();
    const int32_t previousSize = previous.size;
    const int32_t nextSize = next.size;
    const int64_t afterNext = next.next;
    // Absorbing the next block also writes the header behind it, a line that nothing here has read. Asked for as soon
    // as its offset is known, it loads while the rest of the free runs, instead of after the store, which the hold's
    // exchange at the next call waits for. Where nothing is absorbed the line goes unused: choosing it instead costs a
    // branch on a header that is still loading, as the compiler makes that choice a jump.
    __builtin_prefetch(&zone.Block(afterNext), 1);

    const int64_t mergedOffset = mergesPrevious ? previousOffset : offset;
    const int64_t endOffset = mergesNext ? afterNext : nextOffset;
    const int32_t mergedSize = (mergesPrevious ? previousSize : 0) + block.size + (mergesNext ? nextSize : 0);
    block.state = BLOCK_STATE_FREE;
    if (const int64_t rover = zone.rover; rover == offset || rover == nextOffset) [[unlikely]] {
        if (mergesPrevious && rover == offset) zone.rover = previousOffset;
        if (mergesNext && rover == nextOffset) zone.rover = mergedOffset;
    }
    MemBlock& merged = zone.Block(mergedOffset);
    merged.size = mergedSize;
    merged.next = endOffset;
    // The next block points back at the merged one even when it was absorbed into it, as a merge from both sides has
    // always left it; where nothing merges, both stores write what was there.
    next.prev = mergedOffset;
    zone.Block(endOffset).prev = mergedOffset;
}

bool IsEmptyZone(MemZone& zone) {
    return !AnyBlock(zone, [](const MemBlock& block) { return !block.IsFree(); });
}

int32_t GetMzFreeMemory(MemZone& zone) {
    int32_t total = 0;
    AnyBlock(zone, [&total](const MemBlock& block) {
        if (block.IsFree()) total += block.size;
        return false;
    });
    return total;
}

bool MzHasFreeBlock(MemZone& zone, int64_t size) {
    const int32_t needed = MzGetMemBlockSize(size);
    return AnyBlock(zone, [needed](const MemBlock& block) { return block.IsFree() && block.size > needed; });
}

std::optional<HeapFault> MzCheckBlock(MemZone& zone, MemBlock& block) {
    const auto faults = FaultsOf(zone, block);
    return faults.empty() ? std::nullopt : std::optional(faults.front());
}

void MzCheckBlock(MemZone& zone, MemBlock& block, std::vector<std::string>& results) {
    for (const HeapFault fault : FaultsOf(zone, block)) results.emplace_back(FAULT_TEXTS[static_cast<int>(fault)]);
}

std::optional<FirstHeapFault> MzCheckHeap(MemZone& zone) {
    std::optional<FirstHeapFault> first;
    AnyBlock(zone, [&, index = 0](MemBlock& block) mutable {
        if (const auto fault = IsLast(block) ? std::nullopt : MzCheckBlock(zone, block)) first = {index, *fault};
        ++index;
        return first.has_value();
    });
    return first;
}

void MzCheckHeap(MemZone& zone, std::vector<std::string>& results) {
    AnyBlock(zone, [&](MemBlock& block) {
        if (!IsLast(block)) MzCheckBlock(zone, block, results);
        return false;
    });
}

void MzDumpHeap(MemZone& zone, std::vector<std::string>& results) {
    results.push_back(fmt::format("zone size: {0}; location: {1}; rover block offset: {2}", zone.size,
                                  reinterpret_cast<uintptr_t>(&zone), int64_t{zone.rover}));
    AnyBlock(zone, [&](MemBlock& block) {
        results.push_back(
            fmt::format("block offset: {0}; size: {1}; state: {2}", zone.OffsetOf(&block), block.size, block.state));
        if (!IsLast(block)) MzCheckBlock(zone, block, results);
        return false;
    });
}

bool IsSoundZoneImage(std::span<const std::byte> image) {
    const int64_t size = std::ssize(image);
    if (size < ZONE_HEADER_SIZE + BLOCK_HEADER_SIZE || size % 4 != 0) return false;
    const auto zone = HeaderAt<MemZone>(image, 0);
    if (zone.size != size || zone.blocklist.state != BLOCK_STATE_USED || int64_t{zone.blocklist.next} != FIRST_BLOCK)
        return false;

    bool roverIsOnBlock = int64_t{zone.rover} == SENTINEL;
    int64_t previous = SENTINEL;
    for (int64_t offset = FIRST_BLOCK; offset != size;) {
        if (offset + BLOCK_HEADER_SIZE > size) return false;
        const auto block = HeaderAt<MemBlock>(image, offset);
        const int64_t end = offset + block.size;
        if (block.size < BLOCK_HEADER_SIZE || block.size % 4 != 0 || end > size || block.state > BLOCK_STATE_USED)
            return false;
        if (int64_t{block.prev} != previous || int64_t{block.next} != (end == size ? SENTINEL : end)) return false;

        roverIsOnBlock |= int64_t{zone.rover} == offset;
        previous = std::exchange(offset, end);
    }
    return roverIsOnBlock && int64_t{zone.blocklist.prev} == previous;
}

void CHECK_PTR(const void* ptr) {
    if (!ptr) throw ArgumentException("CHECK_PTR failed");
}

void CHECK_ZONE_ID(int32_t id) {
    if (id != ZONE_ID) throw ArgumentException("MzFree: freed a pointer without ZONEID");
}

}  // namespace Corvantis::MemoryAllocator
