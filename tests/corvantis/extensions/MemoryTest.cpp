/*
 * Exercises raw memory helpers and bitwise value helpers. Arrays are owned by plain pointers, so
 * the tests that allocate also free, and failure shows either as an exception or as a null
 * pointer, depending on the call.
 */
#include <gmock/gmock.h>

#include "corvantis/extensions/MemoryExt.h"
#include "corvantis/extensions/UnsafeExt.h"
#include "runtime/core/Exception.h"

namespace {

using namespace Corvantis;
using namespace MemoryExt;
using testing::ElementsAre;

TEST(MemoryExt, AnArrayGrowsWithZeroesAndNeverShrinks) {
    uint32_t length = 3;
    int* array = MakeArray(7, 3, true);
    MemFill(array, array, 2);
    // The two ranges share the middle element, so this needs a move that allows overlap.
    MemMove(array, array + 1, 2 * sizeof(int));
    ResizeArray(array, length, 5);
    // A request for 4 leaves the length at 5.
    ResizeArray(array, length, 4);
    EXPECT_THAT(std::span(array, length), ElementsAre(7, 7, 7, 0, 0));

    int** pointers = MakeArray(array, 1);
    ResizeArray(pointers, 1, 4);
    // The first entry is the int array itself, so it must be freed before the array that holds its
    // pointer.
    MemFree(pointers[0]);
    MemFree(pointers);
}

TEST(MemoryExt, AnArrayThatCannotBeMadeThrows) {
    EXPECT_THROW(std::ignore = MakeArray<int>(-1), OutOfRangeException);
    EXPECT_THROW(std::ignore = MakeArray(7, -2, true), OutOfRangeException);
    EXPECT_EQ(MemAlloc(-1), nullptr);
}

TEST(MemoryExt, Aligns) {
    EXPECT_THAT((std::array{Align(13, 8), Align(16, 8), Align(0, 8), Align(13, 0)}), ElementsAre(16, 16, 0, 13));
    void* block = MemAlloc(3, 256);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 256, 0u);
    MemFree(block);
}

TEST(UnsafeExt, ComparesBitsButNeverFiller) {
    struct Dense {
        float x, y;
    };
    struct Padded {
        char tag;
        int64_t value;

        bool operator==(const Padded&) const = default;
    };
    EXPECT_TRUE(UnsafeExt::IsDefault(Dense{}));
    // -0.f compares equal to zero but has its sign bit set; NAN is the reverse, unequal to itself
    // with equal bits.
    EXPECT_FALSE(UnsafeExt::IsDefault(Dense{0, -0.f}));
    EXPECT_TRUE(UnsafeExt::IsEquals(Dense{NAN, 1}, Dense{NAN, 1}));

    Padded padded;
    // Fills the gap between tag and value with ones, which must not count.
    MemSet(&padded, 0xFF, sizeof(padded));
    padded.tag = 0;
    padded.value = 0;
    EXPECT_TRUE(UnsafeExt::IsDefault(padded));
    EXPECT_EQ(UnsafeExt::Offset(padded.value, &padded), -8);
}

TEST(UnsafeExt, HashesTheLastByteFirst) {
    // Starting at 5381, each step multiplies by 33 and adds a byte: 'c' gives 177672, 'b' 5863274,
    // 'a' 193488139. Bytes count as unsigned, so 0xFF adds 255.
    EXPECT_EQ(UnsafeExt::Hash("abc", 3), 193488139u);
    EXPECT_EQ(UnsafeExt::Hash("\xFF", 1), 177828u);
    EXPECT_EQ(UnsafeExt::Hash(nullptr, -3), 5381u);
}

}  // namespace
