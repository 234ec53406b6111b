/*
 * Checks the helpers for lists, dictionaries and text built from collections. Most tests chain
 * several calls on one list and compare the final contents, so an expected value reflects all the
 * steps before it.
 */
#include <list>

#include <gmock/gmock.h>

#include "corvantis/utilities/CollectionsExt.h"
#include "corvantis/utilities/DictionaryExt.h"
#include "corvantis/utilities/StringExt.h"

namespace {

using namespace Corvantis;
using namespace CollectionsExt;
using StringExt::GetCompositeString;
using testing::ElementsAre;

TEST(CollectionsExt, ShuffleDrawsOncePerElementAndSparesTheRest) {
    SimpleList<int> list(8, 9);
    FillIndexes(list, 3);
    // A scripted 1 draws the top of a range, as the 999 below shows. The list 0, 1, 2 therefore
    // swaps its first element with its last to give 2, 1, 0, then its second to give 2, 0, 1, and
    // the third stays put. The fourth value is left over for the Range call, which proves that
    // there were three draws.
    Random::Shared().Script({1, 1, 0, 1});
    Shuffle(list);
    EXPECT_THAT(list.AsSpan(), ElementsAre(2, 0, 1));
    // Index 3 lies beyond the count, where neither the fill nor the shuffle may write.
    EXPECT_EQ(list[3], 9);
    EXPECT_EQ(Random::Shared().Range(0, 1000), 999);
}

TEST(CollectionsExt, FillsMakeRoomBehindWhatIsThere) {
    SimpleList<int> indexes;
    FillIndexes(indexes, 15);
    FillIndexes(indexes, 15);
    EXPECT_EQ(indexes.Count(), 30);
    EXPECT_EQ(indexes.Last(), 14);

    struct Named {
        std::string name;

        static Named Create(std::string_view name) { return {std::string(name)}; }
    };
    SimpleList<Named> entities;
    FillEntities(entities, 15, "first");
    FillEntities(entities, 15, "second");
    EXPECT_EQ(entities[29].name, "second");
}

TEST(CollectionsExt, ResizesAndNumbersLists) {
    std::vector<int> list{5};
    SetCount(list, 3, [next = 0]() mutable { return ++next; });
    // The list goes from 5, 1, 2 to 5, 1, 2, 5, 5 and is then cut to four. The repeated value is a
    // reference into the list itself, so it has to survive the list growing.
    AddRangeRepeated(list, list[0], 2);
    SetCount(list, 4, 0);
    EXPECT_THROW(SetCount(list, -1, 0), OutOfRangeException);
    for (auto [value, index] : WithIndex(list)) value += 10 * index;
    EXPECT_THAT(list, ElementsAre(5, 11, 22, 35));

    EXPECT_FALSE(IsNullOrEmpty(&list));
    EXPECT_TRUE(IsNullOrEmpty(std::shared_ptr<SimpleList<int>>()));
    EXPECT_TRUE(IsNullOrEmpty(SimpleList<int>()));
}

TEST(DictionaryExt, OrderDoesNotMatter) {
    const OrderedMap<int, int> a{{1, 2}, {3, 4}}, b{{3, 4}, {1, 2}};
    EXPECT_TRUE(DictionaryExt::IsDictionaryEqual(&a, &b));
    EXPECT_FALSE(DictionaryExt::IsDictionaryEqual(&a, nullptr));
}

TEST(StringExt, ComposesCollections) {
    const std::vector<std::optional<std::string>> items{"a", std::nullopt};
    EXPECT_EQ(GetCompositeString(items), "\n1. a\n2. NULL");
    EXPECT_EQ(GetCompositeString(&items, {.vertical = false, .separator = "- "}), "- a - NULL ");
    // A missing item never reaches a selector that takes only the item, so dereferencing it is
    // fine. The selector with an index below runs for it too, and NULL follows its text.
    EXPECT_EQ(GetCompositeString(items, {.numerate = false}, [](const auto& item) { return *item + "!"; }),
              "\na!\nNULL");
    EXPECT_EQ(GetCompositeString(items, {}, [](const auto&, int index) { return std::to_string(index); }),
              "\n1. 0\n2. 1 NULL");
    EXPECT_EQ(GetCompositeString(std::list<int>()), "EMPTY");
    EXPECT_EQ(GetCompositeString(static_cast<std::vector<int>*>(nullptr)), "NULL");
    EXPECT_EQ(GetCompositeString(static_cast<std::list<int>*>(nullptr)), "");
    EXPECT_THROW((void)StringExt::Remove("text", ""), ArgumentException);
}

}  // namespace
