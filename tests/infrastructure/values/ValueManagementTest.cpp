/*
 * Writes a small JSON database of typed values, loads it through the value system and checks
 * lookups by GUID. Every test calls Initialize first, which installs a new system behind the
 * static ValueManager, so later lookups need no handle to it. The fixture's constructor must run
 * before that, because it registers the type names that the JSON entries refer to.
 */
#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "infrastructure/assets/AssetLoader.h"
#include "infrastructure/values/RegisterTypes.h"
#include "infrastructure/values/ValueManager.h"
#include "runtime/reflection/TypeOf.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Infrastructure;

// Only the last digit varies, so a single character is enough to name an entry.
std::string GuidText(char last) {
    return std::string("00000000-0000-0000-0000-00000000000") + last;
}

class ValueManagementTest : public testing::Test {
protected:
    ValueManagementTest() {
        RegisterValueManagementTypes();
        Engine::Content::SetRoot(emptyRoot.GetPath());
        // These names are what the "$type" fields of the database must match.
        TypeModule("Game").AddAs<ValueEntry<int>>("Int").AddAs<ValueEntry<float>>("Float");
        AssetLoader::Initialize(std::make_shared<AssetManagementSystem>());
    }

    /// Each entry is its type, the last digit of its GUID and its value.
    void Initialize(std::initializer_list<std::tuple<const char*, char, int>> entries) {
        Json::Array list;
        for (const auto& [type, guid, value] : entries) {
            list.push_back(Json::Object{{"$type", type}, {"guid", GuidText(guid)}, {"value", value}});
        }
        engine.WriteContent("database.json",
                            Json(Json::Object{{"$type", "ValueEntryDatabase"}, {"entries", list}}).ToString());
        const auto system = std::make_shared<ValueManagementSystem>(std::make_shared<Configurer>());
        // Installed before loading is awaited, so the manager can still be queried when loading
        // throws, as the test of a repeated GUID does.
        ValueManager::Initialize(system);
        engine.Await(system->InitializeAsync());
    }

    // Declared before the harness and therefore destroyed after it.
    TempDirectory emptyRoot;
    EngineHarness engine;
};

TEST_F(ValueManagementTest, FindsValuesOnlyUnderTheirOwnType) {
    Initialize({{"Int", '1', 10}, {"Float", '2', 20}, {"Int", '3', 30}});
    EXPECT_EQ(ValueManager::Get<float>(ParseGuid(GuidText('2'))), 20);

    const ValueContainer<int> container(GuidText('3'));
    EXPECT_EQ(container.GetValue(), 30);
    // The index counts within the type: GUID 3 is the third entry of the database but the second
    // Int, hence 1.
    EXPECT_EQ(container.GetValueRef().index, 1);
    EXPECT_TRUE(std::ranges::equal(ValueManager::GetAll<int>(), std::array{10, 30}));

    float value = 1;
    EXPECT_FALSE(ValueManager::TryGet(ParseGuid(GuidText('3')), value));
    // A failed lookup overwrites the caller's value; the 1 set above becomes 0.
    EXPECT_EQ(value, 0);
    // Building the reference does not throw; the lookup, and so the error, comes with Value().
    EXPECT_THAT([] { (void)ValueRef<int>(GuidText('2')).Value(); },
                testing::ThrowsMessage<Exception>("Could not find entry of type: [ int ] with guid: [ " +
                                                  GuidText('2') + " ] "));
    EXPECT_THROW((void)ValueContainer<int>().GetValue(), FormatException);
}

TEST_F(ValueManagementTest, AContainerFollowsAChangedGuid) {
    Initialize({{"Int", '1', 10}, {"Int", '2', 20}});
    ValueContainer<int> container(GuidText('1'));
    // Reading once before the change makes sure that a result remembered for the old GUID would be
    // noticed below.
    EXPECT_EQ(container.GetValue(), 10);

    container.SetGuidText(GuidText('2'));
    const int value = container.GetValueRef();
    EXPECT_EQ(value, 20);
}

TEST_F(ValueManagementTest, ARepeatedGuidStopsTheFiling) {
    EXPECT_THROW(Initialize({{"Int", '1', 10}, {"Int", '1', 20}}), DuplicateKeyException);
    // Entries are filed in order, so 10 was already in when the second one threw, and it stays.
    EXPECT_TRUE(std::ranges::equal(ValueManager::GetAll<int>(), std::array{10}));
}

}  // namespace
