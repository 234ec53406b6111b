#pragma once

#include <span>
#include <vector>

#include "corvantis/allocator/heap/Bitwise.h"
#include "corvantis/allocator/memory/Allocator.h"
#include "corvantis/extensions/MemoryExt.h"

namespace Corvantis::MemoryAllocator {

/// What both bit arrays are: whole 64-bit words in one block, of which `length` bits have an index.
struct BitStorage {
    using Word = Unaligned<uint64_t>;

    MemPtr ptr;
    int32_t length = 0;

    [[nodiscard]] bool IsCreated() const { return ptr.IsValid(); }
    [[nodiscard]] int32_t GetReservedSizeInBytes() const { return Bitwise::AlignULongBits(length); }

    /// Both throw for an index beyond the last word.
    [[nodiscard]] bool IsSet(const Allocator& allocator, int32_t index) const;
    void Set(const Allocator& allocator, int32_t index, bool value);
    void Clear(const Allocator& allocator) { std::ranges::fill(Words(allocator), uint64_t{0}); }

    /// Every bit, and the indexes of the set ones: for a debugger or a test.
    [[nodiscard]] std::vector<bool> Bits(const Allocator& allocator) const;
    [[nodiscard]] std::vector<int32_t> BitIndexes(const Allocator& allocator) const;

protected:
    BitStorage() = default;
    BitStorage(Allocator& allocator, int32_t bitCount, ClearOptions options);

    [[nodiscard]] std::span<Word> Words(const Allocator& allocator) const;
    /// Up to but not including `end`.
    void SetSpan(const Allocator& allocator, int64_t begin, int64_t end, bool value);

    /// Calls `visit(word, mask)` for each word that holds a bit of the range.
    void ForEachWord(const Allocator& allocator, int64_t begin, int64_t end, auto visit) const {
        for (int64_t first = begin; first < end;) {
            const int64_t shift = first & 63;
            const int64_t count = std::min(64 - shift, end - first);
            visit(At(Words(allocator), first >> 6), ~uint64_t{0} >> (64 - count) << shift);
            first += count;
        }
    }
};

/// A growable set of flags. Its set operations work on whole words, so they also touch the bits past its length in the
/// last one, and stop at the end of the shorter array.
class BitArray : public BitStorage {
public:
    static constexpr bool HOLDS_ADDRESS = true;

    BitArray() = default;
    BitArray(Allocator& allocator, int32_t bitCount, ClearOptions clearOptions = ClearOptions::ClearMemory);
    BitArray(Allocator& allocator, const BitArray& source);

    using BitStorage::Set;
    /// Takes the source's words; further ones of its own stay.
    void Set(Allocator& allocator, const BitArray& source);
    /// Never shrinks.
    void Resize(Allocator& allocator, int32_t newLength, ClearOptions clearOptions = ClearOptions::ClearMemory);
    /// Keeps or forgets the storage's address, which only a debugger reads.
    void AddressCacheMode(const Allocator& allocator, bool state);

    void SetAllBits(const Allocator& allocator, bool value);
    /// `end` is included.
    void SetRange(const Allocator& allocator, int32_t start, int32_t end, bool value) {
        SetSpan(allocator, start, int64_t{end} + 1, value);
    }
    void Invert(const Allocator& allocator);

    [[nodiscard]] bool ContainsAll(const Allocator& allocator, const BitArray& other) const;
    /// Grows to the other's length first.
    void Union(Allocator& allocator, const BitArray& bitmap);
    void Intersect(const Allocator& allocator, const BitArray& bitmap);
    void Remove(const Allocator& allocator, const BitArray& bitmap);

    void Dispose(Allocator& allocator) { allocator.Free(std::exchange(*this, {}).ptr); }

private:
    void Combine(const Allocator& allocator, const BitArray& other, uint64_t (*combine)(uint64_t own, uint64_t other));

    Unaligned<std::byte*> _cachedPtr;
};

/// A bit map for runs of bits. A range is cut off at its length.
class MemBitArray : public BitStorage {
public:
    MemBitArray() = default;
    /// Wraps memory that exists, which must be whole words.
    MemBitArray(MemPtr memory, int32_t sizeInBytes);
    MemBitArray(Allocator& allocator, int32_t numBits, ClearOptions options = ClearOptions::ClearMemory)
        : BitStorage(allocator, numBits, options) {}

    /// Atomically stores `v` if the target equals `cmp`, and returns what it held.
    static uint64_t CompareExchange(uint64_t& target, uint64_t v, uint64_t cmp);

    /// Never shrinks. The new bits are clear.
    void Resize(Allocator& allocator, int32_t numBits);

    void SetBits(const Allocator& allocator, int32_t pos, bool value, int32_t numBits) {
        SetSpan(allocator, pos, EndOf(pos, numBits), value);
    }
    /// Up to 64 bits, the lowest at `pos`.
    void SetBits(const Allocator& allocator, int32_t pos, uint64_t value, int32_t numBits);
    [[nodiscard]] uint64_t GetBits(const Allocator& allocator, int32_t pos, int32_t numBits) const;

    void CopyUlong(const Allocator& allocator, int32_t dstPos, const MemBitArray& source, int32_t srcPos,
                   int32_t numBits);
    /// Within one array, ranges of more than 64 bits may overlap only when the copy goes downwards.
    void Copy(const Allocator& allocator, int32_t dstPos, const MemBitArray& source, int32_t srcPos, int32_t numBits);
    void Copy(const Allocator& allocator, int32_t dstPos, int32_t srcPos, int32_t numBits) {
        Copy(allocator, dstPos, *this, srcPos, numBits);
    }

    /// The start of some run of `numBits` clear bits, not always the lowest; -1 when there is none.
    [[nodiscard]] int32_t Find(const Allocator& allocator, int32_t pos, int32_t count, int32_t numBits) const;
    [[nodiscard]] int32_t Find(const Allocator& allocator, int32_t pos, int32_t numBits) const {
        return Find(allocator, pos, length - pos, numBits);
    }

    [[nodiscard]] int32_t CountBits(const Allocator& allocator, int32_t pos, int32_t numBits) const;
    [[nodiscard]] bool TestAny(const Allocator& allocator, int32_t pos, int32_t numBits) const {
        return CountBits(allocator, pos, numBits) > 0;
    }
    [[nodiscard]] bool TestNone(const Allocator& allocator, int32_t pos, int32_t numBits) const {
        return !TestAny(allocator, pos, numBits);
    }
    [[nodiscard]] bool TestAll(const Allocator& allocator, int32_t pos, int32_t numBits) const {
        return CountBits(allocator, pos, numBits) == EndOf(pos, numBits) - pos;
    }

    /// Intersects its full words with the other's; a last, partial word stays.
    void RemoveExcept(const Allocator& allocator, const MemBitArray& bits);

    void Dispose(Allocator& allocator) { allocator.Free(std::exchange(*this, {}).ptr); }

private:
    [[nodiscard]] int64_t EndOf(int32_t pos, int32_t numBits) const {
        return std::min<int64_t>(length, int64_t{pos} + numBits);
    }
};

}  // namespace Corvantis::MemoryAllocator
