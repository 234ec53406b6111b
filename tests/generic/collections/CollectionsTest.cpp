/*
 * Pins down how the collection types index, load and save, above all where they differ on
 * duplicate, missing or unknown keys. Load and SaveAndLoad pass values through the same JSON
 * reader, and the tests then look at the result through the collection's own lookups.
 */
#include <gmock/gmock.h>

#include "generic/collections/ArrayReference.h"
#include "generic/collections/ArraySection.h"
#include "generic/collections/EnumArray.h"
#include "generic/collections/EnumList.h"
#include "generic/collections/PooledHashSet.h"
#include "generic/collections/ReferenceWrapper.h"
#include "generic/collections/SerializableDictionary.h"
#include "generic/collections/SerializedDictionary.h"
#include "runtime/reflection/TypeOf.h"

namespace {

using namespace Generic;
using namespace Tessaply;
using testing::ElementsAre;

// The values have gaps, so a member's number differs from its position: Armor is 9 but third. Code
// that mixes up the two fails here.
enum class Stat { Health = 1, Speed = 5, Armor = 9 };
REFLECT_ENUM(Stat, Health, Speed, Armor)

template <class T>
T Load(std::string_view text, T value = {}) {
    JsonReader reader(JsonDialect::Authored);
    ReadValue(value, Json::Parse(text), reader);
    return value;
}

template <class T>
T SaveAndLoad(const T& value) {
    JsonWriter writer;
    return Load<T>(WriteValue(value, writer).ToString());
}

TEST(ArrayViews, ShareTheArrayAndIndexAllOfIt) {
    const auto array = SharedArray<int>::Of({10, 11, 12, 13});
    const ArraySection<int> section(array, 1, 3);
    // Iterating gives indices into the whole array, not its elements, with the end left out. A
    // start beyond the end makes an empty section.
    EXPECT_THAT(std::vector<int>(section.begin(), section.end()), ElementsAre(1, 2));
    EXPECT_TRUE(section.Contains(1) && !section.Contains(3));
    EXPECT_TRUE(std::ranges::empty(ArraySection<int>(array, 3, 1)));

    // Indexing takes an index of the array and is not limited to the section, so 3 is valid here.
    // The write shows through the reference because both share one array.
    section[3] = 7;
    EXPECT_EQ(ArrayReference<int>(array, 3).Value(), 7);
    EXPECT_THROW((void)ArrayReference<int>(array, 4).Value(), OutOfRangeException);
}

TEST(PooledHashSet, StartsEmptyWhateverTheLastHolderLeft) {
    // The temporary gives its set back at the end of this statement, so the next holder may well
    // get the same set and must find it cleared.
    PooledHashSet<int>().HashSet().Add(1);
    EXPECT_TRUE(PooledHashSet<int>().HashSet().IsEmpty());
}

TEST(SerializedDictionary, LoadingReplacesAllAndTheLastKeyWins) {
    using Map = SerializedDictionary<int, std::string>;
    Map before;
    before.Add(9, "old");
    // Keys and values pair up by position. The second 1 replaces "A" with "C", the key 3 has no
    // value and is dropped, and the old entry 9 is gone.
    Map map = Load(R"({"keyData": [1, 2, 1, 3], "valueData": ["A", "B", "C"]})", before);
    EXPECT_TRUE((map == OrderedMap<int, std::string>{{1, "C"}, {2, "B"}}));

    map.Add(4, "D");
    EXPECT_TRUE(SaveAndLoad(map) == map);
}

TEST(SerializableDictionary, LoadingOnlyAddsAndTheFirstKeyWins) {
    using Map = SerializableDictionary<int, std::string>;
    const Map map =
        Load(R"([{"key": 1, "value": "X"}, {"key": 5, "value": "A"}, {"key": 5, "value": "B"}])", Map{{1, "Y"}});
    // The entry already held for 1 stays "Y", and of the two for 5 the first, "A", is kept.
    EXPECT_TRUE((map == Map{{1, "Y"}, {5, "A"}}));
    EXPECT_TRUE(SaveAndLoad(map) == map);
    EXPECT_EQ((Load<SerializableDictionary<Stat, int>>(R"({"Speed": 3})").Get(Stat::Speed)), 3);
}

TEST(EnumArray, NamedMembersFillTheirSlots) {
    using Array = ReorderableEnumArray<Stat, int>;
    const Array array = SaveAndLoad(Load<Array>(R"({"values": {"Armor": 3, "Health": 1}})"));
    EXPECT_EQ(array.Lenght(), 3);
    EXPECT_EQ(array[Stat::Armor].value, 3);
    // A plain number indexes by position, a Stat by member. Stat(2) is no member, so it throws
    // although a slot 2 exists.
    EXPECT_EQ(array[1].enumValue, Stat::Speed);
    EXPECT_THROW(array[Stat(2)], KeyNotFoundException);
    EXPECT_THROW(Load<Array>(R"({"values": {"Luck": 3}})"), JsonException);
}

TEST(EnumArray, RecordsCountByPositionAlone) {
    const auto array = Load<EnumArray<Stat, int>>(R"({"values": [{"enumValue": "Armor", "value": 7}]})");
    // In list form the first record fills the first slot, Health, whatever its enumValue says. The
    // array then has one slot, so Armor's position 2 is out of range.
    EXPECT_EQ(array[Stat::Health].value, 7);
    EXPECT_THROW(array[Stat::Armor], OutOfRangeException);
}

TEST(EnumDictionary, FindsTheLastEntryOfAMemberOnceIndexed) {
    auto stats = Load<EnumDictionary<Stat, int>>(R"({"elements": {"Speed": 1, "Health": 2}})");
    stats.Add({Stat::Speed, 3});
    // Add appends without touching the index, so the lookup still finds the loaded Speed.
    // OnAfterDeserialize rebuilds the index, and the later entry at position 2 wins.
    EXPECT_EQ(stats[Stat::Speed].value, 1);

    stats.OnAfterDeserialize();
    int value = 0;
    int position = 0;
    EXPECT_TRUE(stats.TryGetValue(Stat::Speed, value, position));
    EXPECT_EQ(std::pair(value, position), std::pair(3, 2));
    EXPECT_FALSE(stats.TryGetValue(Stat::Armor, value, position));
    EXPECT_EQ(std::pair(value, position), std::pair(0, -1));
    EXPECT_THROW(stats[Stat::Armor], OutOfRangeException);
    // A dictionary that was never indexed throws a different exception from one that lacks the
    // member.
    EXPECT_THROW((EnumDictionary<Stat, int>()[Stat::Speed]), NullReferenceException);
}

struct Shape {
    virtual ~Shape() = default;
    REFLECT(Shape, ())
};
struct Circle : Shape {};

TEST(ReferenceWrapper, RefusesAnotherKindOnlyAsItsTarget) {
    using Wrapper = ReferenceWrapper<Shape, Circle>;
    EXPECT_EQ(Wrapper().TargetValue(), nullptr);
    const auto plain = Load<Wrapper>(R"({"value": {}})");
    EXPECT_NE(plain.Value(), nullptr);
    // The value loads as a plain Shape, which the wrapper accepts. The failure comes when it is
    // asked for as a Circle, while an empty wrapper just answers null.
    EXPECT_THROW((void)plain.TargetValue(), InvalidCastException);
}

}  // namespace
