/*
 * Pins down how SimpleList and its read-only view behave: growth, spare slots, edits, bad input,
 * aliasing, pooling and searching. A list is an array with a count, and many tests look past the
 * count, either by indexing up to the capacity or by raising the count with SetCount, to see what
 * an operation left in the unused slots. Several also hold the inner array while the list grows or
 * is disposed of, since that is where sharing with callers and with the array pool shows.
 */
#include <gmock/gmock.h>

#include "corvantis/collections/ReadOnlySimpleList.h"
#include "corvantis/collections/SimpleList.h"
#include "corvantis/collections/SimpleListExt.h"

using namespace Corvantis;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// NaN is unequal to itself, so a search by plain == would miss it.
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

SimpleList<int> ListOf(std::initializer_list<int> values) {
    return SimpleList<int>(values);
}

struct Ranked {
    int rank = 0;
    char name = 0;

    // Orders by rank alone, while == also compares the name. Elements can thus tie in order and
    // still be different, which the removal test needs.
    [[nodiscard]] int CompareTo(const Ranked& other) const { return rank - other.rank; }
    bool operator==(const Ranked&) const = default;
};

std::string NamesOf(const SimpleList<Ranked>& list) {
    std::string names;
    for (const Ranked& item : list) names += item.name;
    return names;
}

}  // namespace

// Forward iterators may be walked more than once, which the standard range algorithms and the
// matchers used below build on.
static_assert(std::ranges::forward_range<SimpleList<int>> && std::ranges::forward_range<ReadOnlySimpleList<int>>);

TEST(SimpleList, GrowsWhenAnAddWouldFillItsLastSlot) {
    SimpleList<int> list(5, false);
    // With 5 slots, four elements fit without growth. The fifth would take the last slot, so the
    // list grows to 16 at that point and not one addition later.
    for (int i = 0; i < 4; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 5);
    list.Add(4);
    EXPECT_EQ(list.Capacity(), 16);
    EXPECT_THAT(list, ElementsAre(0, 1, 2, 3, 4));

    SimpleList<int> empty;
    EXPECT_EQ(empty.Capacity(), 0);
    // A list made without arguments has no slots, so it counts as full while it is empty.
    EXPECT_TRUE(empty.IsFull());
    EXPECT_EQ(SimpleList<int>(false).Capacity(), 8);
}

TEST(SimpleList, FillsSpareSlotsWithoutCountingThem) {
    SimpleList<int> list(4, 7);
    EXPECT_EQ(list.Count(), 0);
    // Indexing is bounded by the capacity and not by the count. The request for 4 slots gave at
    // least 16, and the spare ones hold the fill value too.
    EXPECT_EQ(list[15], 7);

    // Slots 0 to 15 keep their 7 and only the new ones get 9. ExpandCount takes the count to
    // reach: going to 2 uncovers two old 7s, and going to 3 with a value writes 5 into the third
    // slot.
    list.Expand(17, 9);
    list.ExpandCount(2);
    list.ExpandCount(3, 5);
    EXPECT_THAT(list, ElementsAre(7, 7, 5));
    EXPECT_EQ(list[15], 7);
    EXPECT_EQ(list[16], 9);

    // For bool, the second argument could be read as a fill value or as the flag for pooling. It
    // is the flag, hence exactly 4 slots; a fill value needs the form with three arguments.
    EXPECT_EQ(SimpleList<bool>(4, false).Capacity(), 4);
    EXPECT_TRUE(SimpleList<bool>(4, true, false)[3]);
}

TEST(SimpleList, SharesAWrappedArrayUntilItGrows) {
    const auto array = SharedArray<std::string>::Of({"a", "b"});
    auto list = ArrayExt::WrapToSimpleList(array);
    list[0] = "x";
    // The wrapped array has no room, so this addition moves the list to a new one. The "x" written
    // before is visible in the old array, the "y" written after is not.
    list.Add("c");
    list[1] = "y";
    EXPECT_THAT(list, ElementsAre("x", "y", "c"));
    EXPECT_THAT(std::span(array), ElementsAre("x", "b"));
}

TEST(SimpleList, EditsLeaveTheExpectedOrder) {
    using List = SimpleList<int>;
    // Each case starts from 1, 2, 1, 4. RemoveAtSwapBack returns the element moved into the hole,
    // 4, while ExtractAtSwapBack returns the one taken out, 2. The cases that end in SetCount
    // uncover old slots: ClearFast leaves them all as they were, ClearPartial zeroes only the
    // three still counted and so keeps the 4, and Clear zeroes that one as well. The clean variant
    // zeroes the slot that the moved element came from.
    const struct {
        const char* name;
        void (*edit)(List&);
        std::vector<int> expected;
    } cases[] = {
        {"insert first", [](List& l) { l.Insert(0, 9); }, {9, 1, 2, 1, 4}},
        {"insert last", [](List& l) { l.Insert(4, 9); }, {1, 2, 1, 4, 9}},
        {"move up", [](List& l) { l.Move(0, 3); }, {2, 1, 4, 1}},
        {"move down", [](List& l) { l.Move(3, 0); }, {4, 1, 2, 1}},
        {"swap", [](List& l) { l.Swap(1, 3); }, {1, 4, 1, 2}},
        {"remove at", [](List& l) { l.RemoveAt(1); }, {1, 1, 4}},
        {"remove first match", [](List& l) { EXPECT_TRUE(l.Remove(1)); }, {2, 1, 4}},
        {"remove absent", [](List& l) { EXPECT_FALSE(l.RemoveSwapBack(3)); }, {1, 2, 1, 4}},
        {"swap back", [](List& l) { EXPECT_EQ(l.RemoveAtSwapBack(1), 4); }, {1, 4, 1}},
        {"extract", [](List& l) { EXPECT_EQ(l.ExtractAtSwapBack(1), 2); }, {1, 4, 1}},
        {"extract last", [](List& l) { EXPECT_EQ(l.ExtractLast(), 4); }, {1, 2, 1}},
        {"clean", [](List& l) { l.RemoveSwapBack_Clean(1), l.SetCount(4); }, {4, 2, 1, 0}},
        {"clear fast", [](List& l) { l.ClearFast(), l.SetCount(2); }, {1, 2}},
        {"clear partial", [](List& l) { l.RemoveLast(), l.ClearPartial(), l.SetCount(4); }, {0, 0, 0, 4}},
        {"clear", [](List& l) { l.RemoveLast(), l.Clear(), l.SetCount(4); }, {0, 0, 0, 0}},
        {"add array", [](List& l) { l.AddRange(SharedArray<int>::Of({7, 8})); }, {1, 2, 1, 4, 7, 8}},
    };
    for (const auto& c : cases) {
        // The list is made anew for each case, since the edits change it.
        auto list = ListOf({1, 2, 1, 4});
        c.edit(list);
        EXPECT_THAT(list, ElementsAreArray(c.expected)) << c.name;
    }
}

TEST(SimpleList, BadInputThrowsAndChangesNothing) {
    auto list = ListOf({1, 2});
    EXPECT_THROW(list.RemoveAt(2), OutOfRangeException);
    EXPECT_THROW(list.RemoveAtSwapBack(-1), OutOfRangeException);
    EXPECT_THROW(list.ExtractAtSwapBack(2), OutOfRangeException);
    // Inserting at 2, the count, would be an append; 3 would leave a gap.
    EXPECT_THROW(list.Insert(3, 0), ArgumentException);
    EXPECT_THROW(list.AddRange(0, -1), ArgumentException);
    EXPECT_THROW(list.AddRange(SharedArray<int>()), NullReferenceException);
    EXPECT_THROW(list[list.Capacity()], OutOfRangeException);
    EXPECT_THAT(list, ElementsAre(1, 2));

    SimpleList<int> empty;
    EXPECT_THROW(empty.RemoveLast(), OutOfRangeException);
    EXPECT_THROW(empty.ExtractLast(), OutOfRangeException);
    EXPECT_THROW(empty.AddWithoutExpand(1), OutOfRangeException);
    EXPECT_EQ(empty.Count(), 0);

    // SetCount does not create slots. The count is now 3 over a capacity of 0, so these calls must
    // be stopped by the size of the array and not by the count.
    empty.SetCount(3);
    EXPECT_THROW(empty.RemoveAt(0), OutOfRangeException);
    EXPECT_THROW((void)empty.ToArray(), OutOfRangeException);
}

TEST(SimpleList, TakesItsOwnElementsAcrossGrowth) {
    // Forty characters do not fit the small buffer inside a std::string, so the text lives on the
    // heap and a reference into a released array would show.
    const std::string text(40, 'x');
    SimpleList<std::string> list;
    list.Add(text);
    // The argument refers to a slot of the list itself, and some of these additions grow it, so
    // the value has to be taken before the old array is given up.
    for (int i = 0; i < 19; ++i) list.Add(list[0]);
    list.AddRange(list);
    // Adding the list to itself doubled 20 elements to 40. Index 39 is the last one, so nothing is
    // moved into its place.
    EXPECT_EQ(list.RemoveAtSwapBack(39), text);
    EXPECT_EQ(std::ranges::count(list, text), 39);
}

TEST(SimpleList, AppendsItsOwnArrayAcrossGrowth) {
    SimpleList<std::string> list;
    for (int i = 0; i < 16; ++i) list.Add(std::string(40, static_cast<char>('a' + i)));
    const SharedArray<std::string> slots = list.GetInnerArray();
    // A real copy is needed, because slots shares the list's own array, whose contents may change
    // once the list grows out of it.
    const std::vector<std::string> before(slots.begin(), slots.end());

    list.AddRange(slots);

    // The inner array is added at its full length, spare slots included, so the count rises by
    // more than the 16 strings.
    ASSERT_EQ(list.Count(), 16 + slots.Length());
    for (int i = 0; i < slots.Length(); ++i) EXPECT_EQ(list[16 + i], before[i]) << "slot " << i;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(list[i], before[i]) << "element " << i;
}

TEST(SimpleList, HoldsMoveOnlyElementsAndMovesAsAWhole) {
    SimpleList<std::unique_ptr<int>> list;
    for (int i = 0; i < 40; ++i) list.Add(std::make_unique<int>(i));
    // The shift to the left has to move the pointers, as they cannot be copied. Afterwards 1 is in
    // front and 39 still at the end.
    list.RemoveAt(0);

    SimpleList<std::unique_ptr<int>> other;
    other = std::move(list);
    EXPECT_EQ(*other.ExtractLast(), 39);
    EXPECT_EQ(*other[0], 1);
}

// Uses short, which no other test in this file does, so the pool for that type holds nothing from
// the others when its arrays are compared by identity.
TEST(SimpleList, DisposalReturnsTheArrayClearedAndOnce) {
    SimpleList<short> list(16);
    list.Add(5);
    const auto array = list.GetInnerArray();
    list.Dispose();
    // The second call must do nothing. If the array went back twice, the pool would hand it to two
    // owners, and the second Rent below would return it again.
    list.Dispose();

    EXPECT_EQ(array[0], 0);
    EXPECT_EQ(Runtime::ArrayPool<short>::Shared().Rent(16), array);
    EXPECT_NE(Runtime::ArrayPool<short>::Shared().Rent(16), array);
    // The count outlives the disposal, so it does not tell whether a list can still be used; the
    // access to its array is what throws.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_THROW(list[0], NullReferenceException);
    EXPECT_THROW(list.Add(1), NullReferenceException);
    EXPECT_THROW(list.Clear(), NullReferenceException);
}

TEST(SimpleList, ALaterListFindsTheArrayOfADisposedOneCleared) {
    SimpleList<int> first;
    for (int i = 1; i <= 20; ++i) first.Add(i);
    ASSERT_EQ(first.Capacity(), 32);
    first.Dispose();

    // Its growth from 16 to 32 slots takes the array given back last, which held 1 to 20.
    SimpleList<int> second;
    for (int i = 0; i < 17; ++i) second.Add(-1);
    ASSERT_EQ(second.Capacity(), 32);
    // Leftovers from the first list would appear here as 18, 19 and 20 in slots 17 to 19.
    for (int slot = 17; slot < 32; ++slot) EXPECT_EQ(second[slot], 0) << slot;
}

TEST(SimpleList, SearchesFindNaNButRefuseNull) {
    EXPECT_EQ(SimpleList<float>(std::array{1.f, NOT_A_NUMBER}).IndexOf(NOT_A_NUMBER), 1);

    SimpleList<int*> pointers;
    int* const none = nullptr;
    // An empty list has nothing to compare, so the null goes unnoticed. With one element in the
    // list, the same search throws.
    EXPECT_FALSE(pointers.Contains(none));
    pointers.Add(none);
    EXPECT_THROW((void)pointers.Contains(none), NullReferenceException);
}

TEST(SimpleList, CopiesOutAsManyAsFit) {
    const auto list = ListOf({1, 2, 3, 4, 5});
    const SharedArray<int> target(4);
    list.CopyTo(target, 1);
    // Index 4 equals the length of the target, which is allowed and copies nothing; 5 is out of
    // range. The copy to index 1 had room for 1, 2 and 3 and dropped the rest.
    list.CopyTo(target, 4);
    EXPECT_THAT(std::span(target), ElementsAre(0, 1, 2, 3));
    EXPECT_THROW(list.CopyTo(target, 5), ArgumentException);
}

TEST(SimpleList, WalksSeeChangesMadeOnTheWay) {
    auto list = ListOf({0});
    // Each step adds the next number until 99 is reached. The walk must therefore read the count
    // afresh at each step and survive the growth of the list under it.
    for (const int value : list) {
        if (value < 99) list.Add(value + 1);
    }
    EXPECT_EQ(list.Count(), 100);

    auto cursor = list.GetEnumerator();
    // A cursor starts before the first element, so MoveNext has to come before Current.
    EXPECT_THROW((void)cursor.Current(), OutOfRangeException);
    ASSERT_TRUE(cursor.MoveNext() && cursor.MoveNext());
    EXPECT_EQ(cursor.Current(), 1);
    list.ClearFast();
    EXPECT_FALSE(cursor.MoveNext());
}

TEST(ReadOnlySimpleList, ShowsItsListLiveAndKeepsASharedOneAlive) {
    auto list = std::make_shared<SimpleList<int>>();
    const ReadOnlySimpleList<int> view = list;
    // The view compares equal to another view of the same list, even while the list is empty.
    EXPECT_TRUE(view == list->ToReadOnly());
    list->Add(3);
    list.reset();
    EXPECT_THAT(view, ElementsAre(3));

    const auto array = SharedArray<int>::Of({1, 2});
    const ReadOnlySimpleList<int> copy(array);
    const auto wrapped = ArrayExt::WrapToReadOnlySimpleList(array);
    // The constructor copied the elements, so copy still ends in 2, while the wrapped view reads
    // the changed array.
    array[1] = 5;
    EXPECT_EQ(copy.Last(), 2);
    EXPECT_EQ(wrapped.Last(), 5);
}

TEST(ReadOnlySimpleList, EmptyIsNotTheSameAsNoList) {
    using View = ReadOnlySimpleList<int>;
    EXPECT_EQ(View::Empty().Count(), 0);
    EXPECT_TRUE(View::Empty() == View::Empty());
    EXPECT_THROW((void)View::Empty().Last(), OutOfRangeException);
    // A view made without arguments has no list behind it, so even its count throws, whereas Empty
    // refers to a real list with no elements.
    EXPECT_THROW((void)View().Count(), NullReferenceException);
}

TEST(SimpleListExt, SearchGivesTheFirstProbeOrTheComplementOfThePlace) {
    const auto list = ListOf({1, 3, 3, 3, 5});
    // A missing value gives the complement of the index where it would go: 4 belongs at 4, so the
    // result is ~4, or -5. For 3, the first probe of five elements hits the middle one, index 2,
    // though the run of equal values starts at 1.
    for (const auto [value, expected] : {std::pair{3, 2}, {4, -5}, {0, -1}, {6, -6}, {1, 0}, {5, 4}}) {
        EXPECT_EQ(SimpleListExt::BinarySearch(list, value), expected) << value;
    }
    const SimpleListExt::DefaultComparer<int> comparer;
    // The 2 limits the search to the first two elements, 1 and 3. The 5 beyond them is not found
    // and belongs at 2, hence ~2, or -3.
    EXPECT_EQ(SimpleListExt::BinarySearch(list, 2, 5, comparer), -3);
    EXPECT_THROW((void)SimpleListExt::BinarySearch(list, -1, 5, comparer), OutOfRangeException);
    EXPECT_EQ(SimpleListExt::BinarySearch(SimpleList<int>(), 1), -1);
}

TEST(SimpleListExt, RemovesTheEqualElementFromARunOfEqualRank) {
    for (const auto [name, expected] : {std::pair{'A', "BCZ"}, {'B', "CAZ"}, {'C', "BAZ"}, {'Z', "BCAZ"}}) {
        SimpleList<Ranked> list;
        for (const Ranked item : {Ranked{1, 'A'}, {1, 'B'}, {1, 'C'}, {2, 'Z'}})
            SimpleListExt::BinaryInsert(list, item);
        // Equal ranks do not keep their order of insertion: B goes in front of A, and C then lands
        // between them. Removal must look through the run for the element whose name matches too.
        ASSERT_EQ(NamesOf(list), "BCAZ");
        SimpleListExt::BinaryRemove(list, {1, name});
        EXPECT_EQ(NamesOf(list), expected);
    }
}

TEST(SimpleListExt, SortsByOwnOrderByComparisonAndInPart) {
    SimpleList<float> floats(std::array{2.f, NOT_A_NUMBER, -1.f});
    SimpleListExt::Sort(floats);
    // NaN sorts ahead of all other floats, which gives the sort a consistent order despite it.
    EXPECT_THAT(floats, ElementsAre(testing::IsNan(), -1.f, 2.f));

    auto list = ListOf({2, 4, 1, 3});
    SimpleListExt::Sort(list, [](int x, int y) { return y - x; });
    // The descending sort gave 4, 3, 2, 1. This one covers two elements from index 1 in ascending
    // order, so 3 and 2 change places.
    SimpleListExt::Sort(list, 1, 2);
    EXPECT_THROW(SimpleListExt::Sort(list, 1, list.Capacity()), ArgumentException);
    EXPECT_THAT(list, ElementsAre(4, 2, 3, 1));
}
