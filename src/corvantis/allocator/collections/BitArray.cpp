/*
 * Implements bit storage on 64-bit words in allocator memory, where bit i is bit i & 63 of word i
 * >> 6. Operations on a range go through ForEachWord, which cuts it into pairs of a word and a
 * mask, while operations on a whole array run over the span from Words. The block is looked up
 * through the allocator on each call, so a span must not be kept across a resize.
 */
#include "corvantis/allocator/collections/BitArray.h"

#include <atomic>
#include <bit>

#include "runtime/core/Convert.h"

namespace Corvantis::MemoryAllocator {

// A negative count is refused before anything is allocated. Without ClearMemory the words are not
// written here.
BitStorage::BitStorage(Allocator& allocator, int32_t bitCount, ClearOptions options) : length(bitCount) {
    if (bitCount < 0) throw Exception();
    ptr = allocator.Alloc(GetReservedSizeInBytes());
    if (options == ClearOptions::ClearMemory) Clear(allocator);
}

bool BitStorage::IsSet(const Allocator& allocator, int32_t index) const {
    // Index 70, for example, is bit 6 of word 1.
    return Bitwise::ExtractBits<uint64_t>(At(Words(allocator), index >> 6), index, 1) != 0;
}

void BitStorage::Set(const Allocator& allocator, int32_t index, bool value) {
    // Widened before the addition, since the highest int32_t index plus one would overflow.
    SetSpan(allocator, index, int64_t{index} + 1, value);
}

std::vector<bool> BitStorage::Bits(const Allocator& allocator) const {
    std::vector<bool> bits(length);
    for (const int32_t index : BitIndexes(allocator)) bits[index] = true;
    return bits;
}

std::vector<int32_t> BitStorage::BitIndexes(const Allocator& allocator) const {
    std::vector<int32_t> indexes;
    for (int32_t index = 0; index < length; ++index) {
        if (IsSet(allocator, index)) indexes.push_back(index);
    }
    return indexes;
}

std::span<BitStorage::Word> BitStorage::Words(const Allocator& allocator) const {
    // Without storage the span is empty, so operations on whole words do nothing.
    if (!IsCreated()) return {};
    return {ValueAt<Word>(allocator.GetUnsafePtr(ptr)), static_cast<size_t>(Bitwise::GetLength(length))};
}

void BitStorage::SetSpan(const Allocator& allocator, int64_t begin, int64_t end, bool value) {
    // For the span from 60 to 70, the first call gets word 0 with a mask of bits 60 to 63, and the
    // second gets word 1 with a mask of bits 0 to 5.
    ForEachWord(allocator, begin, end,
                [value](Word& word, uint64_t mask) { word = Bitwise::SetBits<uint64_t>(word, 0, mask, value); });
}

BitArray::BitArray(Allocator& allocator, int32_t bitCount, ClearOptions clearOptions)
    : BitStorage(allocator, bitCount, clearOptions) {
    AddressCacheMode(allocator, true);
}

// Both arrays have the same length here, so the source overwrites every word.
BitArray::BitArray(Allocator& allocator, const BitArray& source) : BitArray(allocator, source.length) {
    Set(allocator, source);
}

void BitArray::Set(Allocator& allocator, const BitArray& source) {
    // Grows first, because Combine stops at the shorter array and would otherwise drop the
    // source's last words.
    Resize(allocator, source.length);
    Combine(allocator, source, [](uint64_t, uint64_t other) { return other; });
}

void BitArray::Resize(Allocator& allocator, int32_t newLength, ClearOptions clearOptions) {
    if (newLength <= length) return;
    ptr = allocator.ReAllocArray<Word>(ptr, Bitwise::GetLength(newLength));
    // The new length must be in place before Words is called, since it sizes the span. Growing
    // from 60 bits to 130 goes from one word to three, and words 1 and 2 are cleared.
    const int32_t oldWordCount = Bitwise::GetLength(std::exchange(length, newLength));
    if (clearOptions == ClearOptions::ClearMemory)
        std::ranges::fill(Words(allocator).subspan(oldWordCount), uint64_t{0});
    // The reallocation may have moved the block, so the kept address is taken again.
    AddressCacheMode(allocator, true);
}

void BitArray::AddressCacheMode(const Allocator& allocator, bool state) {
    _cachedPtr = state && IsCreated() ? allocator.GetUnsafePtr(ptr) : nullptr;
}

void BitArray::SetAllBits(const Allocator& allocator, bool value) {
    std::ranges::fill(Words(allocator), value ? ~uint64_t{0} : 0);
}

void BitArray::Invert(const Allocator& allocator) {
    for (Word& word : Words(allocator)) word = ~word;
}

bool BitArray::ContainsAll(const Allocator& allocator, const BitArray& other) const {
    const int32_t count = Bitwise::GetMinLength(length, other.length);
    // A word passes when masking it with the wanted bits leaves them all: 0110 contains 0010, but
    // not 0011.
    return std::ranges::equal(Words(allocator).first(count), other.Words(allocator).first(count),
                              [](uint64_t own, uint64_t wanted) { return (own & wanted) == wanted; });
}

void BitArray::Union(Allocator& allocator, const BitArray& bitmap) {
    Resize(allocator, bitmap.length);
    Combine(allocator, bitmap, [](uint64_t own, uint64_t other) { return own | other; });
}

void BitArray::Intersect(const Allocator& allocator, const BitArray& bitmap) {
    Combine(allocator, bitmap, [](uint64_t own, uint64_t other) { return own & other; });
}

void BitArray::Remove(const Allocator& allocator, const BitArray& bitmap) {
    // Clears what the other has set: 0111 without 0101 leaves 0010.
    Combine(allocator, bitmap, [](uint64_t own, uint64_t other) { return own & ~other; });
}

void BitArray::Combine(const Allocator& allocator, const BitArray& other, uint64_t (*combine)(uint64_t, uint64_t)) {
    const std::span<Word> words = Words(allocator);
    // Writes in place, which works because each word is read before it is replaced. The transform
    // ends with the shorter span.
    std::ranges::transform(words, other.Words(allocator), words.begin(), combine);
}

// Nothing is allocated or cleared: 16 bytes become 128 bits with the contents they have.
MemBitArray::MemBitArray(MemPtr memory, int32_t sizeInBytes) {
    if (sizeInBytes < 0 || sizeInBytes % 8 != 0)
        throw ArgumentException("The size must be whole 64-bit words.", "sizeInBytes");
    ptr = memory;
    length = Narrow<int32_t>(int64_t{sizeInBytes} * 8);
}

uint64_t MemBitArray::CompareExchange(uint64_t& target, uint64_t v, uint64_t cmp) {
    // On failure the call writes the value it found into cmp, and on success cmp already equals
    // the old value, so either way cmp is what the target held. The target must be aligned as
    // atomic_ref requires.
    std::atomic_ref(target).compare_exchange_strong(cmp, v);
    return cmp;
}

void MemBitArray::Resize(Allocator& allocator, int32_t numBits) {
    if (numBits <= length) return;
    MemBitArray grown(allocator, numBits);
    // Copies exactly the old length, so stray bits behind it in the last word don't reach the new
    // array, whose further bits stay clear.
    grown.Copy(allocator, 0, *this, 0, length);
    // The old block is freed through the old value, after this object has taken the new one. Other
    // copies of the old value then point to freed memory.
    std::exchange(*this, grown).Dispose(allocator);
}

// A run of up to 64 bits touches two words at most, and rotating it puts each half where its word's mask is.

void MemBitArray::SetBits(const Allocator& allocator, int32_t pos, uint64_t value, int32_t numBits) {
    // Writing the 8 bits 0xAB at position 60 rotates B into bits 60 to 63 and A into bits 0 to 3;
    // word 0 then takes the B and word 1 the A.
    const uint64_t placed = std::rotl(value, pos & 63);
    ForEachWord(allocator, pos, EndOf(pos, std::min(numBits, 64)),
                [placed](Word& word, uint64_t mask) { word = Bitwise::ReplaceBits<uint64_t>(word, 0, mask, placed); });
}

uint64_t MemBitArray::GetBits(const Allocator& allocator, int32_t pos, int32_t numBits) const {
    uint64_t placed = 0;
    ForEachWord(allocator, pos, EndOf(pos, std::min(numBits, 64)),
                [&placed](uint64_t word, uint64_t mask) { placed |= word & mask; });
    // Undoes the rotation of SetBits, so the bit at pos becomes the lowest. Bits beyond the length
    // read as zero.
    return std::rotr(placed, pos & 63);
}

void MemBitArray::CopyUlong(const Allocator& allocator, int32_t dstPos, const MemBitArray& source, int32_t srcPos,
                            int32_t numBits) {
    // The source is read completely before the first write, so the two ranges may overlap.
    SetBits(allocator, dstPos, source.GetBits(allocator, srcPos, numBits), numBits);
}

void MemBitArray::Copy(const Allocator& allocator, int32_t dstPos, const MemBitArray& source, int32_t srcPos,
                       int32_t numBits) {
    for (int32_t done = 0; done < numBits;) {
        // A copy of 150 bits goes in steps of 64, 64 and 22.
        const int32_t count = std::min(64, numBits - done);
        CopyUlong(allocator, dstPos + done, source, srcPos + done, count);
        done += count;
    }
}

int32_t MemBitArray::Find(const Allocator& allocator, int32_t pos, int32_t count, int32_t numBits) const {
    const int64_t end = std::min(int64_t{pos} + count, int64_t{GetReservedSizeInBytes()} * 8);
    // Also catches an array of length zero, before its pointer is looked up.
    if (pos < 0 || pos >= end) return -1;
    return Bitwise::Find(allocator.GetUnsafePtr(ptr), pos, static_cast<int32_t>(end - pos), numBits);
}

int32_t MemBitArray::CountBits(const Allocator& allocator, int32_t pos, int32_t numBits) const {
    int32_t count = 0;
    ForEachWord(allocator, pos, EndOf(pos, numBits),
                [&count](uint64_t word, uint64_t mask) { count += std::popcount(word & mask); });
    return count;
}

void MemBitArray::RemoveExcept(const Allocator& allocator, const MemBitArray& bits) {
    // With a length of 100 this is one word, so bits 64 to 99 are left alone.
    const std::span<Word> words = Words(allocator).first(length / 64);
    std::ranges::transform(words, bits.Words(allocator), words.begin(), std::bit_and<uint64_t>());
}

}  // namespace Corvantis::MemoryAllocator
