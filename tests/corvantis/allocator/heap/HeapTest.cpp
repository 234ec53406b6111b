/*
 * Pins down the layout and behaviour of a zone: how blocks are split, searched for, merged, grown
 * and checked. The zone tests build a small zone, allocate and free in a chosen order, then
 * compare block headers, offsets or returned pointers with figures worked out by hand. The
 * remaining tests cover length checks in the stream buffers, hash table capacities, error texts
 * and the search for a run of clear bits.
 */
#include <gmock/gmock.h>

#include "corvantis/allocator/heap/Bitwise.h"
#include "corvantis/allocator/heap/E.h"
#include "corvantis/allocator/heap/HashHelpers.h"
#include "corvantis/allocator/heap/MemZone.h"
#include "corvantis/allocator/heap/StreamBuffer.h"
#include "runtime/core/Random.h"

using namespace Corvantis::MemoryAllocator;
using testing::ElementsAre;
using testing::ThrowsMessage;

namespace {

TEST(Zone, SplitsOnlyARemainderAbove64) {
    // A request of 97 is rounded up to 100 and gets a 24-byte header, which makes 124. A remainder
    // of 64 stays in the block, giving 188, while one of 68 is split off.
    for (const auto& [spare, blockSize] : {std::pair(0, 124), std::pair(64, 188), std::pair(68, 124)}) {
        const OwnedZone zone = MzCreateZone(100 + spare);
        // An exact fit is not reported as free, although the allocation below it succeeds.
        EXPECT_EQ(MzHasFreeBlock(*zone, 100), spare > 0);
        std::byte* payload = MzMalloc(*zone, 97);
        EXPECT_EQ(zone->OffsetOf(payload), 64);
        EXPECT_EQ(MemBlock::OfPayload(payload).size, blockSize);
        EXPECT_EQ(MzMalloc(*zone, 100), nullptr);
    }
}

TEST(Zone, SearchesFromTheRoverAndMergesInAnyOrder) {
    std::array order{0, 1, 2};
    do {
        const OwnedZone zone = MzCreateZone(1000);
        // The fourth block stays in use and keeps the merged three apart from the free rest of the
        // zone.
        const std::array blocks{MzMalloc(*zone, 100), MzMalloc(*zone, 100), MzMalloc(*zone, 100), MzMalloc(*zone, 100)};
        for (const int index : order) MzFree(*zone, blocks[index]);
        EXPECT_EQ(MemBlock::OfPayload(blocks[0]).size, 3 * 124);
        // The search starts behind the fourth block, where 528 bytes are free. The block takes 324
        // of them, and the 204 left are too few for the next request, which wraps round to the
        // merged 372.
        EXPECT_GT(MzMalloc(*zone, 300), blocks[3]);
        EXPECT_EQ(MzMalloc(*zone, 300), blocks[0]);
    } while (std::ranges::next_permutation(order).found);
}

// The headers that a merge absorbs stay in the zone's image, which streams carry: they must hold what the frees wrote.
TEST(Zone, LeavesTheAbsorbedHeadersAsTheFreesWroteThem) {
    struct Header {
        int32_t size;
        uint8_t state;
        int64_t next, prev;
        bool operator==(const Header&) const = default;
    };
    // Also reads a header whose block has been merged away, since its bytes remain in the zone.
    const auto headerOf = [](std::byte* payload) {
        const MemBlock& block = MemBlock::OfPayload(payload);
        return Header{block.size, block.state, block.next, block.prev};
    };
    // Blocks of 124 bytes at 40, 164 and 288 are freed in each order between the sentinel and a used block at 412. The
    // second one is absorbed alone or after it absorbed the third, and the third by the first or by the second.
    const Header secondAlone = {124, 0, 288, 40}, secondWithThird = {248, 0, 412, 40};
    const Header thirdIntoFirst = {124, 0, 412, 40}, thirdIntoSecond = {124, 0, 412, 164};
    const struct {
        std::array<int, 3> order;
        Header second, third;
    } cases[] = {
        {{0, 1, 2}, secondAlone, thirdIntoFirst}, {{0, 2, 1}, secondAlone, thirdIntoFirst},
        {{1, 0, 2}, secondAlone, thirdIntoFirst}, {{1, 2, 0}, secondWithThird, thirdIntoSecond},
        {{2, 0, 1}, secondAlone, thirdIntoFirst}, {{2, 1, 0}, secondWithThird, thirdIntoSecond},
    };
    // In the order 1, 2, 0 the second block first grows to 248 and is then absorbed, so the third
    // still points back to 164. In the order 1, 0, 2 the second is absorbed at 124, and the
    // third's back link has already moved to 40.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.order));
        const OwnedZone zone = MzCreateZone(1000);
        const std::array blocks{MzMalloc(*zone, 100), MzMalloc(*zone, 100), MzMalloc(*zone, 100), MzMalloc(*zone, 100)};
        for (const int index : c.order) MzFree(*zone, blocks[index]);
        EXPECT_EQ(headerOf(blocks[0]), (Header{372, 0, 412, 8}));
        EXPECT_EQ(headerOf(blocks[1]), c.second);
        EXPECT_EQ(headerOf(blocks[2]), c.third);
        // The used block must point back to the merged one, not to a header that was absorbed.
        EXPECT_EQ(headerOf(blocks[3]).prev, 40);
    }
}

TEST(Zone, PassesOverAFreeBlockBehindAFreeOneUnlessTheRoverIsOnIt) {
    const OwnedZone zone = MzCreateZone(1000);
    const std::array blocks{MzMalloc(*zone, 100), MzMalloc(*zone, 100), MzMalloc(*zone, 100)};
    MzFree(*zone, blocks[1]);
    // With false the block is not joined to the free one before it, but it does take in the free
    // rest behind it, and the rover moves onto it.
    MzFree(*zone, blocks[2], false);
    ASSERT_EQ(int64_t{zone->rover}, zone->OffsetOf(&MemBlock::OfPayload(blocks[2])));

    // From here the search meets the second block, which is too small, and skips the large one
    // behind it. The failed search leaves the rover where it was.
    zone->rover = zone->OffsetOf(&MemBlock::OfPayload(blocks[0]));
    EXPECT_EQ(MzMalloc(*zone, 200), nullptr);
    EXPECT_EQ(int64_t{zone->rover}, zone->OffsetOf(&MemBlock::OfPayload(blocks[0])));
    zone->rover = zone->OffsetOf(&MemBlock::OfPayload(blocks[2]));
    EXPECT_EQ(MzMalloc(*zone, 200), blocks[2]);
}

TEST(Zone, GrowsBehindAUsedOrAFreeLastBlock) {
    OwnedZone zone = MzCreateZone(100);
    *MzMalloc(*zone, 100) = std::byte{7};
    // The last size takes the zone from the C heap onto pages of its own.
    for (const int32_t size : {500, 900, 3 << 20}) {
        MzReallocZone(zone, size);
        // The zone is 64 bytes larger than asked for. 40 bytes before the first block and its 124
        // are taken, so a size of 500 leaves 400 free.
        EXPECT_EQ(GetMzFreeMemory(*zone), size + 64 - 164);
        EXPECT_TRUE(IsSoundZoneImage({zone->Start(), static_cast<size_t>(zone->size)}));
    }
    // Read through the zone, because growing may have moved it away from the old payload address.
    EXPECT_EQ(zone->Start()[64], std::byte{7});
}

TEST(Zone, ReportsTwoFreeNeighbours) {
    const OwnedZone zone = MzCreateZone(1000);
    const std::array blocks{MzMalloc(*zone, 8), MzMalloc(*zone, 8), MzMalloc(*zone, 8), MzMalloc(*zone, 8)};
    MzFree(*zone, blocks[1]);
    MzFree(*zone, blocks[2], false);

    // The index is that of the first of the two free neighbours, counted from 0.
    EXPECT_EQ(MzCheckHeap(*zone).value().blockIndex, 1);
    std::vector<std::string> texts;
    MzCheckHeap(*zone, texts);
    EXPECT_THAT(texts, ElementsAre("CheckHeap: two consecutive free blocks\n"));
}

TEST(StreamBuffer, RefusesLengthsThatWouldWrap) {
    StreamBufferWriter writer;
    writer.Write(int32_t{5});
    EXPECT_EQ(writer.Capacity(), 4u);
    // In 32 bits, position 4 plus this length wraps to 2, which would seem to fit the capacity of
    // 4.
    EXPECT_THROW(writer.GetPointerAndMove(UINT32_MAX - 1), Exception);

    StreamBufferReader reader(writer.ToArray());
    int32_t value = 0;
    // This many ints take 4294967300 bytes, which wraps to 4, just what the reader holds. The read
    // below shows that the refusal did not move the position.
    EXPECT_THROW(reader.Read(&value, (1u << 30) + 1), Exception);
    EXPECT_EQ(reader.Read<int32_t>(), 5);
}

TEST(HashHelpers, GivesPrimesUpToTheLimit) {
    EXPECT_EQ(HashHelpers::GetPrime(128), 131);
    EXPECT_EQ(HashHelpers::GetPrime(7199370), 7199371);
    // Twice this size no longer fits an int, so the largest capacity is returned instead.
    EXPECT_EQ(HashHelpers::ExpandPrime(1 << 30), 2146435069);
    EXPECT_EQ(HashHelpers::ExpandCapacitySmall(4095), 16383u);
    EXPECT_THROW(std::ignore = HashHelpers::GetCapacity(1u << 30), Exception);
}

TEST(Errors, CarryTheirTexts) {
    // The upper bound is excluded, so index 5 is refused for 0..5.
    EXPECT_THAT([] { E::RANGE(5, 0, 5); },
                ThrowsMessage<E::OutOfRangeException>("[ Corvantis.MemoryAllocator ] index 5 out of range 0..5"));
    EXPECT_THAT([] { E::NOT_ZERO(0); }, ThrowsMessage<E::OutOfRangeException>("Value must be more than 0"));
}

TEST(Bitwise, FindsAClearRunExactlyWhenThereIsOne) {
    Random random(1);
    for (int round = 0; round < 3000; ++round) {
        std::array<std::byte, 64> storage{};
        std::string bits(512, '0');
        // Drawing the exponent first gives nearly empty maps as often as crowded ones, with up to
        // 1023 draws.
        for (int i = random.Range(0, 2 << random.Range(0, 10)); i > 0; --i) {
            const int bit = random.Range(0, 512);
            bits[bit] = '1';
            // Bit 0 is the lowest of its byte, so bit 10 is the third lowest of byte 1.
            storage[bit / 8] |= std::byte(1 << bit % 8);
        }
        const int begin = random.Range(0, 512);
        const int count = random.Range(0, 513 - begin);
        // The run has 1 to 255 bits and may be longer than the window, which must then yield
        // nothing.
        const std::string run(random.Range(1, 2 << random.Range(0, 8)), '0');

        const int found = Bitwise::Find(storage.data(), begin, count, static_cast<int>(run.size()));
        // Only whether a run exists is compared. The search may return a different one than the
        // string does, so the lines below check the one it found.
        ASSERT_EQ(found >= 0, bits.substr(begin, count).find(run) != std::string::npos) << round;
        if (found < 0) continue;
        ASSERT_TRUE(found >= begin && found + std::ssize(run) <= begin + count) << round;
        ASSERT_EQ(bits.substr(found, run.size()), run) << round;
    }
}

}  // namespace
