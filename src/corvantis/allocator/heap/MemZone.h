#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "corvantis/allocator/heap/Resident.h"

/// A zone is one run of memory with its own heap: a header, then a ring of free and used blocks in address order.
/// Every link is an offset from the zone's start, so a zone stays valid wherever its bytes are copied.
/// Nothing here takes a lock, or checks that an address belongs to the zone.
namespace Corvantis::MemoryAllocator {

inline constexpr int32_t MIN_FRAGMENT = 64;
inline constexpr uint8_t BLOCK_STATE_FREE = 0;
inline constexpr uint8_t BLOCK_STATE_USED = 1;
inline constexpr int32_t ZONE_ID = 1919505;

using MemBlockOffset = Unaligned<int64_t>;

// Both headers may alias anything: the bytes of a freed payload become headers, and the reverse.

struct [[gnu::may_alias]] MemBlock {
    /// With this header.
    int32_t size;
    uint8_t state;
    uint8_t b1, b2, b3;
    MemBlockOffset next;
    MemBlockOffset prev;

    [[nodiscard]] bool IsFree() const { return state == BLOCK_STATE_FREE; }
    [[nodiscard]] std::byte* Payload() { return reinterpret_cast<std::byte*>(this) + sizeof(MemBlock); }
    [[nodiscard]] static MemBlock& OfPayload(std::byte* payload) {
        return *reinterpret_cast<MemBlock*>(payload - sizeof(MemBlock));
    }
};

struct [[gnu::may_alias]] MemZone {
    /// With this header.
    int32_t size;
    int32_t filler;
    /// The sentinel that closes the ring; always used.
    MemBlock blocklist;
    /// Where the next search begins.
    MemBlockOffset rover;

    [[nodiscard]] std::byte* Start() { return reinterpret_cast<std::byte*>(this); }
    [[nodiscard]] MemBlock& Block(int64_t offset) { return *reinterpret_cast<MemBlock*>(Start() + offset); }
    [[nodiscard]] int64_t OffsetOf(const void* address) { return static_cast<const std::byte*>(address) - Start(); }
};

static_assert(sizeof(MemBlock) == 24 && sizeof(MemZone) == 40);

inline constexpr int32_t BLOCK_HEADER_SIZE = sizeof(MemBlock);
inline constexpr int32_t ZONE_HEADER_SIZE = sizeof(MemZone);
/// The largest request whose zone still has a size.
inline constexpr int32_t MAX_REQUEST_SIZE = (INT32_MAX - ZONE_HEADER_SIZE - BLOCK_HEADER_SIZE) & ~3;

/// Releases a zone's memory, which a large zone has mapped from the system and a small one has from the C heap.
struct MzFreeZone {
    /// 0 for a zone from the C heap.
    size_t mappedSize = 0;

    void operator()(MemZone* zone) const;
};
using OwnedZone = std::unique_ptr<MemZone, MzFreeZone>;

/// Up to the next multiple of 4.
[[nodiscard]] constexpr int64_t Align(int64_t size) {
    return (size + 3) & ~int64_t{3};
}

/// The block that a request needs. Throws for one that is negative or beyond `MAX_REQUEST_SIZE`.
[[nodiscard]] int32_t MzGetMemBlockSize(int64_t size);

/// Zeroed memory for a zone that can serve one request of `size`, not yet formatted.
[[nodiscard]] OwnedZone MzCreateZoneEmpty(int64_t size);
[[nodiscard]] OwnedZone MzCreateZone(int64_t size);
/// Makes all of it one free block again.
void MzClearZone(MemZone& zone);
/// Replaces a zone smaller than `newSize` by a larger copy.
void MzReallocZone(OwnedZone& zone, int32_t newSize);

/// The first fit from the rover on; null when there is none. Passes over a free block that follows a free one, unless
/// it is the rover's.
[[nodiscard]] std::byte* MzMalloc(MemZone& zone, int64_t size);
/// Takes the first `size` bytes, header included, of a block that is large enough.
std::byte* MzAlloc(MemZone& zone, MemBlock& baseBlock, int32_t size);
/// Frees a block, and merges it with its free neighbours.
void MzFree(MemZone& zone, std::byte* payload, bool freePrev = true);

[[nodiscard]] bool IsEmptyZone(MemZone& zone);
/// Headers included.
[[nodiscard]] int32_t GetMzFreeMemory(MemZone& zone);
/// False for an exact fit, which `MzMalloc` would take.
[[nodiscard]] bool MzHasFreeBlock(MemZone& zone, int64_t size);

/// The numbers are those of the log.
enum class HeapFault { NextIsNull, SizeDoesNotTouch, BadBackLink, TwoFreeBlocks };

struct FirstHeapFault {
    int blockIndex = 0;
    HeapFault fault = HeapFault::NextIsNull;
};

// These follow links without doubting them, and pass over the last block.

[[nodiscard]] std::optional<HeapFault> MzCheckBlock(MemZone& zone, MemBlock& block);
void MzCheckBlock(MemZone& zone, MemBlock& block, std::vector<std::string>& results);
[[nodiscard]] std::optional<FirstHeapFault> MzCheckHeap(MemZone& zone);
void MzCheckHeap(MemZone& zone, std::vector<std::string>& results);
void MzDumpHeap(MemZone& zone, std::vector<std::string>& results);

/// Whether bytes from outside are a whole, well-linked zone. Reads nothing beyond them.
[[nodiscard]] bool IsSoundZoneImage(std::span<const std::byte> image);

void CHECK_PTR(const void* ptr);
void CHECK_ZONE_ID(int32_t id);

}  // namespace Corvantis::MemoryAllocator
