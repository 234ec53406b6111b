/*
 * Serves blocks from a list of zones and names each by slot and offset, which lets a whole
 * allocator be copied or streamed as raw bytes. A request tries the present zones in slot order
 * and adds a zone when none has room. A zone that becomes empty is released but its slot stays,
 * because stored pointers carry slot numbers. Copying first matches slots and sizes, then moves
 * the bytes. Copying and restoring both advance the version, so that addresses cached earlier stop
 * counting as current.
 */
#include "corvantis/allocator/memory/Allocator.h"

#include <cstring>

#include <fmt/format.h>

#include "corvantis/allocator/heap/StreamBuffer.h"
#include "corvantis/allocator/memory/ServiceLocator.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Log.h"
#include "runtime/core/Thread.h"

namespace Corvantis::MemoryAllocator {
namespace {

constexpr int32_t SERVICE_CAPACITY = 128;

/// Skips 0, which marks a pointer that was never resolved.
uint16_t NextVersion(uint16_t version) {
    return version == UINT16_MAX ? 1 : version + 1;
}

/// The version of a copy. Addresses cached against the source, or against the target before the copy, must not pass
/// for current, so it differs from both, also where the counter wraps.
uint16_t VersionOfCopy(uint16_t target, uint16_t source) {
    // Target 7 and source 9 give 10. A target of 65535 is left out of the maximum, so with source
    // 3 the result is 4.
    const uint16_t version = NextVersion(target == UINT16_MAX ? source : std::max(target, source));
    // Reached by wrapping: target 1 and source 65535 give 1 at first, which is the target's own
    // version, and so 2.
    return version == target ? NextVersion(version) : version;
}

OwnedZone ReadZone(StreamBufferReader& stream, int32_t slot) {
    const auto size = stream.Read<int32_t>();
    // `Serialize` writes 0 for a released slot. It comes back as null, so the zones after it keep
    // their numbers.
    if (size == 0) return nullptr;
    if (size < 0) throw Exception();

    const std::span image(stream.GetPointerAndMove(size), size);
    // The links are checked first, so that the heap check can follow them.
    if (!IsSoundZoneImage(image)) throw Exception(fmt::format("Zone {0} of the stream is not a sound heap.", slot));
    OwnedZone zone = MzCreateZoneEmpty(size - ZONE_HEADER_SIZE - BLOCK_HEADER_SIZE);
    std::memcpy(zone->Start(), image.data(), image.size());
    if (MzCheckHeap(*zone)) throw Exception(fmt::format("Zone {0} of the stream is not a sound heap.", slot));
    return zone;
}

}  // namespace

Allocator::Allocator() : _serviceLocator(std::make_unique<ServiceLocator>(*this)) {}

// Defined here because `unique_ptr` needs the complete `ServiceLocator` to delete it, and the
// header only declares it.
Allocator::~Allocator() = default;

void Allocator::Initialize(AllocatorId allocatorId, int32_t initialSize, int32_t maxSize) {
    // Initializing with a size of 1000 and the default maximum of -1 sets both to 524288.
    _initialSize = std::max(initialSize, MIN_ZONE_SIZE);
    _maxSize = std::max(maxSize, _initialSize);
    _allocatorId = allocatorId;
    _zones.reserve(MIN_ZONES_LIST_CAPACITY);
    AddZone(MzCreateZone(_initialSize));
    _threadId = Thread::CurrentId();
    _version = 1;
    // Comes last because the table is handed this allocator, which by now has its zone, id and
    // version.
    _serviceLocator->_typeToPtr = {*this, SERVICE_CAPACITY};
}

void Allocator::Dispose() {
    // Assigning an empty vector also gives up the reserved capacity, which `clear()` would keep.
    _zones = std::vector<OwnedZone>();
    _serviceLocator->_typeToPtr = {};
    _threadId = _initialSize = _maxSize = 0;
    _allocatorId = {};
    _version = 0;
}

int32_t Allocator::AddZone(OwnedZone zone, bool lookUpNull) {
    auto slot = lookUpNull ? std::ranges::find(_zones, nullptr, &OwnedZone::get) : _zones.end();
    // Growing may move the vector, so the iterator is taken anew from `emplace`.
    if (slot == _zones.end()) slot = _zones.emplace(slot);
    *slot = std::move(zone);
    return static_cast<int32_t>(slot - _zones.begin());
}

void Allocator::Prepare(int64_t size) {
    const auto fits = [size](const OwnedZone& zone) { return zone && MzHasFreeBlock(*zone, size); };
    if (std::ranges::none_of(_zones, fits)) std::ignore = AddZoneFor(size);
}

Allocator::Sizes Allocator::GetSize() const {
    Sizes sizes;
    for (const OwnedZone& zone : _zones) {
        if (!zone) continue;
        sizes.reserved += zone->size;
        sizes.free += GetMzFreeMemory(*zone);
    }
    sizes.used = sizes.reserved - sizes.free;
    return sizes;
}

MemPtr Allocator::Alloc(int64_t size) {
    // Covers the search and the adding of a zone, so that two callers who find no room do not
    // change `_zones` at once.
    const HoldScope hold = Hold();
    for (int32_t zoneId = 0; zoneId < CountOf(_zones); ++zoneId) {
        if (!_zones[zoneId]) continue;
        if (const std::byte* payload = MzMalloc(*_zones[zoneId], size)) return PtrTo(payload, zoneId);
    }
    const int32_t zoneId = AddZoneFor(size);
    return PtrTo(MzMalloc(*_zones[zoneId], size), zoneId);
}

MemPtr Allocator::ReAlloc(MemPtr ptr, int64_t size) {
    if (!ptr.IsValid()) return Alloc(size);
    // Growing in place, `Alloc` and `Free` each take the hold for themselves, and it is free
    // between them.
    if (TryGrowInPlace(ptr, size)) return ptr;

    const MemPtr moved = Alloc(size);
    // Copies the old block's whole payload, not just what the caller used. The old block is freed
    // only afterwards, so an `Alloc` that throws leaves it intact.
    MemMove(moved, 0, ptr, 0, GetSize(ptr) - BLOCK_HEADER_SIZE);
    Free(ptr);
    return moved;
}

bool Allocator::Free(MemPtr ptr) {
    if (!ptr.IsValid()) return false;
    const HoldScope hold = Hold();
    MemZone* zone = FindZone(ptr.zoneId);
    if (!zone) return false;

    MzFree(*zone, zone->Start() + ptr.offset);
    // Resets the slot instead of erasing it, as erasing would renumber the zones behind it and
    // misdirect their pointers.
    if (IsEmptyZone(*zone)) _zones[ptr.zoneId].reset();
    return true;
}

MemPtr Allocator::RefArrayPtr(const MemPtr& ptr, int32_t size, int32_t index) const {
    // Multiplied in 64 bits: a size of 65536 at index 65536 is 4294967296, which 32 bits cannot
    // hold.
    return {ptr.zoneId, Narrow<int32_t>(ptr.offset + int64_t{size} * index), _allocatorId};
}

MemPtr Allocator::GetSafePtr(const void* address, int32_t zoneIndex) const {
    MemZone* zone = FindZone(zoneIndex);
    if (!zone) throw Exception();
    return {zoneIndex, static_cast<int32_t>(zone->OffsetOf(address)), _allocatorId};
}

void Allocator::MemMove(const MemPtr& dest, int64_t destOffset, const MemPtr& source, int64_t sourceOffset,
                        int64_t length) {
    // Both ranges are checked before a byte moves, and they may overlap.
    std::memmove(CheckedRange(dest, destOffset, length), CheckedRange(source, sourceOffset, length), length);
}

void Allocator::MemSwap(const MemPtr& a, int64_t aOffset, const MemPtr& b, int64_t bOffset, int64_t length) {
    std::byte* first = CheckedRange(a, aOffset, length);
    // Unlike in `MemMove`, the two ranges must not overlap, as `std::swap_ranges` requires.
    std::swap_ranges(first, first + length, CheckedRange(b, bOffset, length));
}

void Allocator::MemClear(const MemPtr& dest, int64_t destOffset, int64_t length) {
    std::memset(CheckedRange(dest, destOffset, length), 0, length);
}

void Allocator::CopyFrom(const Allocator& other) {
    CopyFromPrepare(other);
    for (int32_t index = 0; index < CountOf(_zones); ++index) CopyFromComplete(other, index);
}

void Allocator::CopyFromPrepare(const Allocator& other) {
    if (&other == this) return;

    _zones.resize(other._zones.size());
    for (size_t i = 0; i < _zones.size(); ++i) {
        const MemZone* source = other._zones[i].get();
        if (!source) {
            // A slot that is null in the source must be null here too, or the copy would keep a
            // zone that the source has released.
            _zones[i].reset();
        } else if (!_zones[i] || _zones[i]->size < source->size) {
            // A zone that is large enough is reused, and only a missing or smaller one is
            // replaced. Its bytes are not valid until `CopyFromComplete` has run for this slot.
            _zones[i] = MzCreateZone(source->size - ZONE_HEADER_SIZE - BLOCK_HEADER_SIZE);
        }
    }

    _threadId = other._threadId;
    _initialSize = other._initialSize;
    _maxSize = other._maxSize;
    _serviceLocator->_typeToPtr = other._serviceLocator->_typeToPtr;
    _version = VersionOfCopy(_version, other._version);
}

void Allocator::CopyFromComplete(const Allocator& other, int32_t index) {
    MemZone* source = At(other._zones, index).get();
    MemZone* target = At(_zones, index).get();
    // Holds for a copy onto itself, and also for a slot that is null on both sides.
    if (source == target) return;
    if (!source || !target || target->size < source->size)
        throw InvalidOperationException("The copy was not prepared.");
    std::memcpy(target->Start(), source->Start(), source->size);
}

void Allocator::Serialize(StreamBufferWriter& stream) const {
    stream.Write(_version);
    stream.Write(_maxSize);
    // `Write` takes the width from the argument's type, so `int32_t` is spelled out to match what
    // `Deserialize` reads. The order of the fields must match as well.
    stream.Write(int32_t{CountOf(_zones)});
    stream.Write(_allocatorId);
    for (const OwnedZone& zone : _zones) {
        stream.Write(int32_t{zone ? zone->size : 0});
        if (zone) stream.Write(zone->Start(), zone->size);
    }
}

std::unique_ptr<Allocator> Allocator::Deserialize(StreamBufferReader& stream) {
    auto allocator = std::make_unique<Allocator>();
    allocator->_version = NextVersion(stream.Read<uint16_t>());
    allocator->_maxSize = stream.Read<int32_t>();
    const auto zoneCount = stream.Read<int32_t>();
    allocator->_allocatorId = stream.Read<AllocatorId>();

    // Each zone takes at least the four bytes of its size, so 12 bytes left allow three zones at
    // most. A larger count is refused before the loop starts.
    if (zoneCount < 0 || std::cmp_greater(zoneCount, stream.BytesLeft() / sizeof(int32_t))) throw Exception();
    // Passing false appends even after a null slot. Otherwise the next zone would fill that slot,
    // and the pointers stored in the zones would name the wrong one.
    for (int32_t i = 0; i < zoneCount; ++i) allocator->AddZone(ReadZone(stream, i), false);
    if (stream.BytesLeft() != 0) throw Exception("The stream goes on after its last zone.");
    return allocator;
}

void Allocator::CheckConsistency() {
    const HoldScope hold = Hold();
    for (size_t zoneId = 0; zoneId < _zones.size(); ++zoneId) {
        const auto first = _zones[zoneId] ? MzCheckHeap(*_zones[zoneId]) : std::nullopt;
        if (!first) continue;
        // There is no job system, so every caller is worker 0.
        Log::Error(fmt::format("zone {0}, block {1}, index {2}, thread {3}", zoneId, first->blockIndex,
                               static_cast<int>(first->fault), 0));
    }
}

int64_t Allocator::ArraySize(int32_t sizeOf, int32_t length) {
    // Two factors that are not negative and fit 32 bits have a product below 2^62, so the
    // multiplication cannot overflow.
    if (sizeOf < 0 || length < 0) throw Exception();
    return int64_t{sizeOf} * length;
}

MemZone* Allocator::FindZone(int32_t zoneId) const {
    // Gives null for a number out of range as well as for a released slot, so callers need one
    // test for both.
    return zoneId >= 0 && zoneId < CountOf(_zones) ? _zones[zoneId].get() : nullptr;
}

std::byte* Allocator::CheckedRange(const MemPtr& ptr, int64_t offset, int64_t length) const {
    MemZone* zone = FindZone(ptr.zoneId);
    // Limiting the offset to 32 bits keeps the sum below from overflowing.
    if (!zone || !std::in_range<int32_t>(offset)) throw Exception();
    const int64_t start = ptr.offset + offset;
    // In a zone of 1000 bytes, a start of 900 allows a length of 100 but not 101. A start past the
    // end makes the right side negative, so even length 0 throws.
    if (start < 0 || length < 0 || length > zone->size - start) throw Exception();
    return zone->Start() + start;
}

int32_t Allocator::AddZoneFor(int64_t size) {
    // Must precede the maximum, which would turn a negative size into a valid request for
    // `_initialSize`.
    if (size < 0) throw Exception();
    return AddZone(MzCreateZone(std::max<int64_t>(size, _initialSize)));
}

bool Allocator::TryGrowInPlace(const MemPtr& ptr, int64_t size) {
    const int32_t needed = MzGetMemBlockSize(size);
    const HoldScope hold = Hold();
    MemZone* const present = FindZone(ptr.zoneId);
    if (!present) throw ArgumentException("The pointer's zone was released.", "ptr");
    MemZone& zone = *present;
    MemBlock& block = MemBlock::OfPayload(zone.Start() + ptr.offset);
    if (block.size < BLOCK_HEADER_SIZE) throw Exception();
    if (needed < block.size) return true;

    const MemBlock& next = zone.Block(block.next);
    // The neighbour must cover the growth and leave more than a header over. Growing from 96 to
    // 160 needs a free block of more than 64 bytes plus `BLOCK_HEADER_SIZE`.
    if (!next.IsFree() || next.size - BLOCK_HEADER_SIZE <= needed - block.size) return false;
    // The block is given up and taken again under one hold, so no other allocation can claim it in
    // between.
    MzFree(zone, block.Payload(), false);
    MzAlloc(zone, block, needed);
    return true;
}

}  // namespace Corvantis::MemoryAllocator
