/*
 * Searches a bitmap for a run of clear bits of a wanted length. Find turns a start and a count
 * into a range, and FindWithBeginEnd tries one search after another, from wide units to narrow,
 * until one succeeds. A search that finds nothing returns `endBit`, which becomes INT32_MAX and
 * then -1 on the way out. Whole units are read, so the memory must be readable to the end of the
 * unit that holds the last bit.
 */
#include "corvantis/allocator/heap/Bitwise.h"

#include <cstring>

namespace Corvantis::MemoryAllocator::Bitwise {
namespace {

// Copying the bytes allows any alignment. Bit numbers agree between unit widths only on a
// little-endian machine.
template <class Unit>
Unit UnitAt(const std::byte* ptr, int64_t index) {
    Unit unit;
    std::memcpy(&unit, ptr + index * sizeof(Unit), sizeof(Unit));
    return unit;
}

// Finds only runs that hold a whole aligned clear unit. With bytes 0x0F, 0x00, 0xFC and 14 bits
// wanted, the start moves back to 4, the end moves on to 18, and 4 is returned.
template <class Unit>
int32_t FindFromClearUnit(const std::byte* ptr, int64_t beginBit, int64_t endBit, int32_t numBits) {
    constexpr int64_t WIDTH = std::numeric_limits<Unit>::digits;
    for (int64_t index = beginBit / WIDTH; index * WIDTH < endBit; ++index) {
        if (UnitAt<Unit>(ptr, index) != 0) continue;

        int64_t start = beginBit;
        if (beginBit < index * WIDTH)
            start = std::max(beginBit, index * WIDTH - LeadingZeroCount(UnitAt<Unit>(ptr, index - 1)));

        // Extend over clear units, and into the low bits of the first that is not.
        int64_t end = (index + 1) * WIDTH;
        while (end < endBit && end - start < numBits) {
            const Unit unit = UnitAt<Unit>(ptr, ++index);
            end += TrailingZeroCount(unit);
            if (unit != 0) break;
        }
        if (std::min(end, endBit) - start >= numBits) return static_cast<int32_t>(start);
    }
    return static_cast<int32_t>(endBit);
}

/// The byte that starts at bit `first`, with the bits outside the range counted as set.
uint8_t ByteInRange(const std::byte* ptr, int64_t first, int64_t beginBit, int64_t endBit) {
    unsigned value = UnitAt<uint8_t>(ptr, first / 8);
    if (beginBit > first) value |= (1u << (beginBit - first)) - 1;
    if (endBit < first + 8) value |= 0xFFu << (endBit - first);
    return static_cast<uint8_t>(value);
}

}  // namespace

int32_t FindUlong(const std::byte* ptr, int32_t beginBit, int32_t endBit, int32_t numBits) {
    return FindFromClearUnit<uint64_t>(ptr, beginBit, endBit, numBits);
}

int32_t FindUint(const std::byte* ptr, int32_t beginBit, int32_t endBit, int32_t numBits) {
    return FindFromClearUnit<uint32_t>(ptr, beginBit, endBit, numBits);
}

int32_t FindUshort(const std::byte* ptr, int32_t beginBit, int32_t endBit, int32_t numBits) {
    return FindFromClearUnit<uint16_t>(ptr, beginBit, endBit, numBits);
}

int32_t FindByte(const std::byte* ptr, int32_t beginBit, int32_t endBit, int32_t numBits) {
    return FindFromClearUnit<uint8_t>(ptr, beginBit, endBit, numBits);
}

// Joins the clear top of one byte to the clear low end of the next: 0x0F then 0xF8 gives 4 + 3
// bits from bit 4. A wholly clear byte restarts the carry at 8, which is enough because FindByte
// runs earlier and covers the runs around such a byte.
int32_t FindUpto14Bits(const std::byte* ptr, int32_t beginBit, int32_t endBit, int32_t numBits) {
    int64_t carry = 0;  // the clear bits at the top of the byte before
    for (int64_t first = AlignDown(beginBit, 8); first < endBit; first += 8) {
        const uint8_t value = ByteInRange(ptr, first, beginBit, INT64_MAX);
        const int64_t lowEnd = std::min<int64_t>(endBit, first + TrailingZeroCount(value));
        if (carry + lowEnd - first >= numBits) return static_cast<int32_t>(first - carry);

        const int64_t topStart = first + 8 - LeadingZeroCount(value);
        carry = std::min<int64_t>(endBit, first + 8) - topStart;
        if (carry >= numBits) return static_cast<int32_t>(topStart);
    }
    return endBit;
}

// Catches runs that touch neither edge of their byte. With a set bit on both sides, these have at
// most 6 bits.
int32_t FindUpto6Bits(const std::byte* ptr, int32_t beginBit, int32_t endBit, int32_t numBits) {
    for (int64_t first = AlignDown(beginBit, 8); first < endBit; first += 8) {
        const unsigned value = ByteInRange(ptr, first, beginBit, endBit);
        // The bound keeps the run inside the byte, since the shift brings in zeros that would pass
        // for clear bits.
        for (int shift = 0; shift <= 8 - numBits; ++shift) {
            if (TrailingZeroCount(value >> shift) >= numBits) return static_cast<int32_t>(first + shift);
        }
    }
    return endBit;
}

int32_t FindWithBeginEnd(const std::byte* ptr, int32_t beginBit, int32_t endBit, int32_t numBits) {
    // A run of 2W - 1 bits always holds a clear unit of W bits, so a narrower search cannot find more of those.
    static constexpr struct {
        int32_t minBits;
        int32_t maxBits;
        int32_t (*search)(const std::byte*, int32_t, int32_t, int32_t);
    } CASCADE[] = {
        {127, INT32_MAX, FindUlong}, {63, INT32_MAX, FindUint}, {31, 127, FindUshort},
        {0, 63, FindByte},           {0, 14, FindUpto14Bits},   {0, 6, FindUpto6Bits},
    };
    // For 5 bits the order is FindByte, FindUpto14Bits, FindUpto6Bits, so the result may lie in a
    // large clear area although a smaller gap that fits comes earlier.
    for (const auto& step : CASCADE) {
        if (numBits < step.minBits || numBits > step.maxBits) continue;
        if (const int32_t start = step.search(ptr, beginBit, endBit, numBits); start != endBit) return start;
    }
    return INT32_MAX;
}

int32_t Find(const std::byte* ptr, int32_t pos, int32_t count, int32_t numBits) {
    const int32_t start = FindWithBeginEnd(ptr, pos, pos + count, numBits);
    return start == INT32_MAX ? -1 : start;
}

}  // namespace Corvantis::MemoryAllocator::Bitwise
