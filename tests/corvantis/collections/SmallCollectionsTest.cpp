/*
 * Covers the smaller collections and the array helpers: in-place edits, resizing with and without
 * the pool, a two-way map, a ring buffer, a pooled array, an array indexed by enum and the JSON
 * form of SimpleList. Letters and TextOf turn arrays and rings into strings, so that an expected
 * order can be written as a word. Where storage goes back to the pool, the tests rent or
 * initialise again to see whether it was cleared.
 */
#include <gmock/gmock.h>

#include "corvantis/collections/Array.h"
#include "corvantis/collections/BidirectionalMap.h"
#include "corvantis/collections/CircularBuffer.h"
#include "corvantis/collections/EnumArray.h"
#include "corvantis/collections/SimpleListSerializer.h"
#include "runtime/reflection/TypeOf.h"

using namespace Corvantis;
using testing::ElementsAre;

namespace {

// Leaves a gap between 1 and 5, so that a value and its position among the names differ.
enum class Gappy { Zero, One, Five = 5 };
REFLECT_ENUM(Gappy, Zero, One, Five)

SharedArray<char> Letters(std::string_view text) {
    return SharedArray<char>::From(text);
}

std::string TextOf(const SharedArray<char>& array) {
    return {array.begin(), array.end()};
}

std::string TextOf(const CircularBuffer<char>& ring) {
    std::string text;
    for (int i = 0; i < ring.Length(); ++i) text += ring[i];
    return text;
}

}  // namespace

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

TEST(ArrayExt, EditsLeaveTheExpectedElements) {
    using namespace ArrayExt;
    using Chars = SharedArray<char>;
    // ShiftLeft and ShiftRight take a start index and a distance. Elements pushed past an end are
    // lost, and slots that nothing moves into keep their old content. Shifting "abcde" left from 1
    // by 3 sends d and e to the front, gives "decde" and drops b and c; a shift by 5 moves nothing
    // into range and changes nothing.
    const struct {
        void (*edit)(Chars&);
        const char* expected;
    } cases[] = {
        {[](Chars& a) { Move(a, 1, 3); }, "acdbe"},
        {[](Chars& a) { Move(a, 4, 0); }, "eabcd"},
        {[](Chars& a) { MoveToEnd(a, 1); }, "acdeb"},
        {[](Chars& a) { ShiftLeft(a, 2, 1); }, "acdee"},
        {[](Chars& a) { ShiftLeft(a, 1, 3); }, "decde"},
        {[](Chars& a) { ShiftLeft(a, 1, 5); }, "abcde"},
        {[](Chars& a) { ShiftRight(a, 1, 2); }, "abcbc"},
        {[](Chars& a) { ShiftRight(a, 3, 2); }, "abcde"},
        {[](Chars& a) { RemoveAt(a, 1), Add(a, 'x'); }, "acdex"},
        {[](Chars& a) { AddRange(a, a), Sort(a); }, "aabbccddee"},
        {[](Chars& a) { SetLength(a, 7, 'x'); }, "abcdexx"},
        {[](Chars& a) { SetLength(a, 2, 'x'); }, "ab"},
    };
    for (const auto& c : cases) {
        auto array = Letters("abcde");
        c.edit(array);
        EXPECT_EQ(TextOf(array), c.expected);
    }
}

TEST(ArrayExt, AFailedResizeLeavesTheArrayWhole) {
    auto array = SharedArray<std::string>::Of({"a", "b"});
    // Growth that also gives the old array back is refused for this one of two slots. The form
    // that does not return it accepts such an array, as the next test shows.
    EXPECT_THROW(ArrayExt::Expand_WithPool(array, 20), ArgumentException);
    EXPECT_THROW(ArrayExt::Expand(array, 1), ArgumentException);
    EXPECT_THROW(ArrayExt::Reduce(array, 3), ArgumentException);
    EXPECT_THROW(ArrayExt::RemoveAt(array, 2), OutOfRangeException);
    EXPECT_THROW(ArrayExt::Move(array, 0, 2), ArgumentException);
    EXPECT_THAT(std::span(array), ElementsAre("a", "b"));

    SharedArray<int> none;
    EXPECT_THROW(ArrayExt::Expand(none, 1), NullReferenceException);
}

TEST(ArrayExt, PooledGrowthGivesTheOldArrayBackUncleared) {
    auto array = Letters("ab");
    ArrayExt::Expand_WithPool_DontReturn(array, 3);
    const auto pooled = array;
    // Copies into another pooled array and gives the old one back. The old handle still sees it,
    // and the rent below returns that same array with its letters in place, so pooled content must
    // not be taken for zeroes.
    array = ArrayExt::Copy_WithPool(array);
    EXPECT_NE(array, pooled);
    EXPECT_EQ(array[1], 'b');
    EXPECT_EQ(Runtime::ArrayPool<char>::Shared().Rent(16), pooled);
    EXPECT_EQ(pooled[1], 'b');
}

TEST(ArrayExt, ComparesByElementsAndTellsNullFromEmpty) {
    EXPECT_TRUE(ArrayExt::ArrayEquals(Letters("ab"), ArrayExt::Copy(Letters("ab"))));
    EXPECT_TRUE(ArrayExt::ArrayEquals<char>({}, {}));
    // An empty array differs from a null one, though two nulls are equal.
    EXPECT_FALSE(ArrayExt::ArrayEquals(Letters(""), {}));
    EXPECT_FALSE(ArrayExt::ArrayEquals(Letters("a"), Letters("aa")));
    EXPECT_EQ(ArrayExt::IndexOf(Letters("abb"), 'b'), 1);
    EXPECT_EQ(ArrayExt::IndexOf(Letters("abb"), 'c'), -1);
}

TEST(BidirectionalMap, AddRefusesEitherSideAndRemoveTakesBoth) {
    BidirectionalMap<int, std::string> map(4);
    map.Add(1, "a");
    EXPECT_THROW(map.Add(1, "b"), ArgumentException);
    // The value "a" is taken, though the key 2 is free. Both sides are checked before anything is
    // added.
    EXPECT_THROW(map.Add(2, "a"), ArgumentException);
    EXPECT_THROW(map.Remove("b"), KeyNotFoundException);
    EXPECT_EQ(map["a"], 1);

    // Removes by the second value, using what the map itself returned, and both directions lose
    // the pair.
    map.Remove(map[1]);
    int first = 9;
    EXPECT_FALSE(map.TryGetValue("a", first));
    // A failed lookup overwrites the output with 0 and does not leave the old 9.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(map.Count(), 0);

    map.Dispose();
    EXPECT_TRUE(map.IsNullOrEmpty());
    EXPECT_THROW(map.Add(1, "a"), NullReferenceException);
}

TEST(BidirectionalMap, SetLeavesTheFormerPartnerBehind) {
    BidirectionalMap<int, std::string> map;
    const auto firsts = map.FirstValues();
    map.Add(1, "a");
    // Set gives 1 the new partner "b" but does not remove the way back from "a". Both strings now
    // lead to 1, so it appears twice among the first values, while there is only one second value.
    // The view taken before the additions sees them too.
    map.Set("b", 1);
    EXPECT_EQ(map.GetByFirst(1), "b");
    EXPECT_EQ(map.GetBySecond("a"), 1);
    EXPECT_EQ(std::ranges::count(firsts, 1), 2);
    EXPECT_EQ(std::ranges::distance(map.SecondValues()), 1);
}

TEST(CircularBuffer, WhenFullDropsTheOtherEndOrGrowsInOrder) {
    CircularBuffer<char> ring(16, 0);
    // Eighteen letters go into 16 slots, so a and b are dropped from the front. Adding X at the
    // front of the full ring then drops r from the back.
    for (char letter = 'a'; letter <= 'r'; ++letter) ring.AddLast(letter);
    ring.AddFirst('X');
    EXPECT_EQ(TextOf(ring), "Xcdefghijklmnopq");

    ring.AddLastAndExpand('Y');
    EXPECT_EQ(TextOf(ring), "XcdefghijklmnopqY");
    // Growth lays the elements out in order from slot 0, wherever the ring began before.
    EXPECT_EQ(ring.FirstBufferIndex(), 0);
    EXPECT_EQ(ring.LastBufferIndex(), 16);
    EXPECT_EQ(ring.RemoveFirst(), 'X');
    EXPECT_EQ(ring.RemoveLast(), 'Y');
    EXPECT_EQ(TextOf(ring), "cdefghijklmnopq");
}

TEST(CircularBuffer, CopesWithBeingEmpty) {
    CircularBuffer<char> ring(0);
    char value = '?';
    EXPECT_THROW(ring.AddLast('a'), OutOfRangeException);
    EXPECT_THROW(ring.RemoveFirst(), InvalidOperationException);
    EXPECT_FALSE(ring.TryRemoveLast(value));
    EXPECT_EQ(value, 0);

    ring.AddFirstAndExpand('a');
    // Adding in front of slot 0 wraps round to the last of the 16 new slots.
    EXPECT_EQ(ring.FirstBufferIndex(), 15);
    EXPECT_EQ(ring.Last(), 'a');
    EXPECT_TRUE(ring.TryRemoveFirst(value));
    EXPECT_EQ(value, 'a');
}

TEST(Array, WalksItsLengthAndGivesItsStorageBackCleared) {
    Array<long> array(3);
    // The storage is longer than the length of 3 and may be written to, but a walk stops at the
    // length.
    for (int i = 0; i < 16; ++i) array[i] = i;
    EXPECT_THAT(array, ElementsAre(0, 1, 2));

    array.Clear();
    // The storage is already gone after the first call, so a second one throws.
    EXPECT_THROW(array.Clear(), ArgumentNullException);
    array.Initialize(2);
    EXPECT_THAT(array, ElementsAre(0, 0));
}

TEST(EnumArray, IndexesByTheValueItself) {
    EnumArray<Gappy, int> array;
    array[Gappy::One] = 7;
    EXPECT_THAT(array.Values(), ElementsAre(0, 7, 0));
    // There are three slots, one per name, and Five has the value 5. It is not mapped to the third
    // slot.
    EXPECT_THROW(array[Gappy::Five], OutOfRangeException);
}

TEST(SimpleListSerializer, ReadsCopiesAndWritesOnlyTheElements) {
    JsonReader reader;
    SimpleList<int> list(32, 9);
    list.SetCount(5);
    // Two elements replace five. The slots behind them are not part of the list, and neither the
    // copy nor the output may show them.
    ReadValue(list, Json::Parse("[1, 2]"), reader);

    CopyContext context;
    SimpleList<int> copy;
    CopyValue(copy, list, context);
    JsonWriter writer;
    EXPECT_EQ(WriteValue(copy, writer).ToString(), "[1,2]");

    ReadValue(list, Json(), reader);
    EXPECT_TRUE(list.IsEmpty());
}
