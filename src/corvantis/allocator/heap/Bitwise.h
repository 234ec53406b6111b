#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>

/// The bit arithmetic of the bit arrays. Bit k of a storage is bit k % 8 of byte k / 8; a set bit is in use.
namespace Corvantis::MemoryAllocator::Bitwise {

/// How many 64-bit words hold that many bits.
[[nodiscard]] constexpr int32_t GetLength(int32_t bitsCount) {
    return bitsCount / 64 + (bitsCount % 64 > 0);
}
[[nodiscard]] constexpr int32_t GetMinLength(int32_t bitsCount1, int32_t bitsCount2) {
    return GetLength(std::min(bitsCount1, bitsCount2));
}
[[nodiscard]] constexpr int32_t GetMaxLength(int32_t bitsCount1, int32_t bitsCount2) {
    return GetLength(std::max(bitsCount1, bitsCount2));
}
/// The bytes of those words.
[[nodiscard]] constexpr int32_t AlignULongBits(int32_t bitsCount) {
    return GetLength(bitsCount) * 8;
}

[[nodiscard]] constexpr int32_t AlignDown(int32_t value, int32_t alignPow2) {
    return value & -alignPow2;
}
[[nodiscard]] constexpr int32_t AlignUp(int32_t value, int32_t alignPow2) {
    return AlignDown(static_cast<int32_t>(int64_t{value} + alignPow2 - 1), alignPow2);
}
[[nodiscard]] constexpr int32_t FromBool(bool value) {
    return value ? 1 : 0;
}

// `pos` is taken modulo the width of the word.

template <std::unsigned_integral Word>
[[nodiscard]] constexpr Word ExtractBits(Word input, int pos, std::type_identity_t<Word> mask) {
    return input >> (pos & (std::numeric_limits<Word>::digits - 1)) & mask;
}

template <std::unsigned_integral Word>
[[nodiscard]] constexpr Word ReplaceBits(Word input, int pos, std::type_identity_t<Word> mask,
                                         std::type_identity_t<Word> value) {
    pos &= std::numeric_limits<Word>::digits - 1;
    return (input & ~(mask << pos)) | (value & mask) << pos;
}

template <std::unsigned_integral Word>
[[nodiscard]] constexpr Word SetBits(Word input, int pos, std::type_identity_t<Word> mask, bool value) {
    return ReplaceBits(input, pos, mask, value ? mask : 0);
}

[[nodiscard]] constexpr int32_t LeadingZeroCount(std::unsigned_integral auto value) {
    return std::countl_zero(value);
}
[[nodiscard]] constexpr int32_t TrailingZeroCount(std::unsigned_integral auto value) {
    return std::countr_zero(value);
}

// Each search gives the start of `numBits` clear bits in [beginBit, endBit), or `endBit`.

/// These four find runs that hold a wholly clear, aligned unit of their width.
[[nodiscard]] int32_t FindUlong(const std::byte* ptr, int32_t beginBit, int32_t endBit, int32_t numBits);
[[nodiscard]] int32_t FindUint(const std::byte* ptr, int32_t beginBit, int32_t endBit, int32_t numBits);
[[nodiscard]] int32_t FindUshort(const std::byte* ptr, int32_t beginBit, int32_t endBit, int32_t numBits);
[[nodiscard]] int32_t FindByte(const std::byte* ptr, int32_t beginBit, int32_t endBit, int32_t numBits);
/// Finds runs that touch the edge of a byte.
[[nodiscard]] int32_t FindUpto14Bits(const std::byte* ptr, int32_t beginBit, int32_t endBit, int32_t numBits);
/// Finds runs inside one byte.
[[nodiscard]] int32_t FindUpto6Bits(const std::byte* ptr, int32_t beginBit, int32_t endBit, int32_t numBits);

/// Tries the searches from wide to narrow, so the run need not be the lowest. `INT32_MAX` when there is none.
[[nodiscard]] int32_t FindWithBeginEnd(const std::byte* ptr, int32_t beginBit, int32_t endBit, int32_t numBits);
/// The same over `count` bits from `pos`; -1 when there is none.
[[nodiscard]] int32_t Find(const std::byte* ptr, int32_t pos, int32_t count, int32_t numBits);

}  // namespace Corvantis::MemoryAllocator::Bitwise
