/*
 * Picks table sizes for hash collections, either primes or entries of two capacity tables. A
 * request is answered by the first listed size that is large enough, found by binary search, and
 * growth roughly doubles the old size before the same lookup. Primes past the end of their table
 * are searched for by trial division, while capacities past theirs throw.
 */
#include "corvantis/allocator/heap/HashHelpers.h"

#include <algorithm>
#include <bit>
#include <span>

#include "runtime/core/Exception.h"

namespace Corvantis::MemoryAllocator {
namespace HashHelpers {
namespace {

// Must stay in ascending order, as the binary search relies on it; the first entry is also the
// minimum prime.
constexpr int32_t PRIMES[] = {
    3,      7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,    163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,   1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,  14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631, 130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
// Sizes grow about fourfold up to 65535 and about twofold after that, so small tables are resized
// less often.
constexpr uint32_t CAPACITY_SIZES[] = {
    3,       15,      63,      255,     1023,     4095,     16383,    65535,     131071,    262143,    524287,
    1048575, 2097151, 4194303, 8388607, 16777215, 33554431, 67108863, 134217727, 268435455, 536870912, 1073741823};
constexpr uint32_t SMALL_CAPACITY_SIZES[] = {3,        7,        15,        31,        63,        127,       255,
                                             511,      1023,     2047,      4095,      16383,     65535,     131071,
                                             262143,   524287,   1048575,   2097151,   4194303,   8388607,   16777215,
                                             33554431, 67108863, 134217727, 268435455, 536870912, 1073741823};

uint32_t FirstAtLeast(std::span<const uint32_t> sizes, uint32_t min) {
    const auto size = std::ranges::lower_bound(sizes, min);
    if (size == sizes.end()) throw Exception("Capacity is too big");
    return *size;
}

uint32_t Expand(std::span<const uint32_t> sizes, uint32_t oldSize) {
    constexpr uint32_t LIMIT = MAX_PRIME_ARRAY_LENGTH;
    // Taking 2 off keeps the doubled size within reach of the next entry: 15 gives 28, and so 63
    // or 31 by table, and 536870912 gives 1073741822, which still fits under the last entry.
    const uint32_t newSize = oldSize == 0 ? 0 : 2 * oldSize - 2;
    return newSize > LIMIT && oldSize < LIMIT ? LIMIT : FirstAtLeast(sizes, newSize);
}

}  // namespace

bool IsPrime(int32_t candidate) {
    if (candidate % 2 == 0) return candidate == 2;
    // The divisor is 64-bit so that its square cannot overflow for candidates near `INT32_MAX`.
    for (int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
        if (candidate % divisor == 0) return false;
    }
    return true;
}

int32_t GetMinPrime() {
    return PRIMES[0];
}

int32_t GetPrime(int32_t min) {
    if (const auto* prime = std::ranges::lower_bound(PRIMES, min); prime != std::end(PRIMES)) return *prime;
    // Starts at the first odd number from `min` and skips primes that are one more than a multiple
    // of `HASH_PRIME`. Stopping at `INT32_MAX` keeps the step from overflowing; `min` then comes
    // back unchanged.
    for (int32_t candidate = min | 1; candidate != INT32_MAX; candidate += 2) {
        if (IsPrime(candidate) && (candidate - 1) % HASH_PRIME != 0) return candidate;
    }
    return min;
}

int32_t ExpandPrime(int32_t oldSize) {
    // Doubled in 64 bits, so a large size meets the cap instead of wrapping: 89 gives 178, and so
    // 197.
    const int64_t newSize = 2 * int64_t{oldSize};
    return newSize > MAX_PRIME_ARRAY_LENGTH ? MAX_PRIME_ARRAY_LENGTH
                                            : GetPrime(static_cast<int32_t>(std::max<int64_t>(newSize, 0)));
}

uint32_t GetCapacity(uint32_t min) {
    return FirstAtLeast(CAPACITY_SIZES, min);
}

uint32_t GetCapacitySmall(uint32_t min) {
    return FirstAtLeast(SMALL_CAPACITY_SIZES, min);
}

uint32_t ExpandCapacity(uint32_t oldSize) {
    return Expand(CAPACITY_SIZES, oldSize);
}

uint32_t ExpandCapacitySmall(uint32_t oldSize) {
    return Expand(SMALL_CAPACITY_SIZES, oldSize);
}

}  // namespace HashHelpers

int32_t Helpers::NextPot(int32_t n) {
    // The test comes first because a negative number cast to unsigned would be too large for
    // `bit_ceil`. 5 gives 8, and 8 stays 8.
    return n <= 0 ? 0 : static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(n)));
}

}  // namespace Corvantis::MemoryAllocator
