/*
 * Checks how tags are matched and inherited between entities, and how authored conditions combine
 * their answers. The fixture sets up a small world with the Tagged archetype and a mapping of
 * configured tags, which HasTag relies on. Conditions are loaded from JSON and asked about a
 * tagged entity through a ConditionContext.
 */
#include <gmock/gmock.h>

#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/DestroyStatePart.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "corvantis/world/EntityWorld.h"
#include "generic/conditions/ConditionContext.h"
#include "generic/conditions/ConditionToValue.h"
#include "generic/conditions/RegisterTypes.h"
#include "generic/tags/TagsSettings.h"
#include "runtime/reflection/TypeOf.h"

namespace {

using namespace Corvantis;
using namespace Generic;

// The capacity is set before Initialize, and the archetype is registered once the world is up.
struct TaggedWorld final : EntityWorld {
    TaggedWorld() {
        SetEntitiesCapacity(8);
        Initialize();
        ArchetypesStateExt::RegisterArchetype<Tagged>();
    }

    void AddStateParts() override {
        EntityWorld::AddStateParts();
        // The test that kills a parent goes through RequestKill, which works on this state part.
        AddStatePart<DestroyStatePart>();
    }
};

template <class T>
T Load(const std::string& text) {
    T value{};
    JsonReader reader(JsonDialect::Authored);
    ReadValue(value, Json::Parse(text), reader);
    return value;
}

class ConditionsTest : public testing::Test {
protected:
    ConditionsTest() {
        RegisterConditionsTypes();
        TagsSettings settings;
        // "x.y" is listed without "x", and "a.z" is not listed at all, so the cases can tell
        // configured parents from mere prefixes.
        settings.availableTags = {"a", "a.b", "a.b.c", "ab", "x.y"};
        ServiceLocator<TagsMapping>::Register(std::make_shared<TagsMapping>(settings));
    }

    // By default there is no parent, so such an entity has its own tags alone.
    static Entity MakeTagged(const TagSet& tags, Entity parent = {}) {
        const Entity entity = Entity::Create();
        Tagged& record = Archetype<Tagged>::Instance()->GetElement(entity);
        record.Init(parent);
        *record.tags = tags;
        return entity;
    }

    TaggedWorld world;
};

TEST_F(ConditionsTest, ATagCountsAsTheConfiguredOnesAboveIt) {
    const struct {
        const char* held;
        const char* asked;
        bool has;
    } cases[] = {
        {"a.b.c", "a", true}, {"a.b.c", "a.b", true}, {"a.b", "a.b.c", false}, {"ab", "a", false},
        {"x.y", "x", false},  {"a.z", "a", false},    {"a.z", "a.z", true},    {"a", "A", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tagged::Of(MakeTagged({c.held})).HasTag(c.asked), c.has) << c.held << " as " << c.asked;
    }
}

TEST_F(ConditionsTest, TagsAreInheritedUpToADeadOrUntaggedParent) {
    const Entity parent = MakeTagged({}, MakeTagged({"a.b"}));
    const Tagged child = Tagged::Of(MakeTagged({}, parent));
    // The child and its parent have no tags, so "a" is found two steps up, on the entity that
    // holds "a.b". Passing false asks about the child's own tags.
    EXPECT_TRUE(child.HasTag("a"));
    EXPECT_FALSE(child.HasTag("a", false));

    // Killing the entity in the middle cuts the chain at once, with no tick in between, although
    // the one that holds the tag is still alive.
    DestroyStatePartExt::RequestKill(parent);
    EXPECT_FALSE(child.HasTag("a"));

    const Entity untagged = Entity::Create();
    // An entity without a Tagged record answers false instead of failing, both when asked directly
    // and as a parent.
    EXPECT_FALSE(Tagged::Of(untagged).HasTag("a"));
    EXPECT_FALSE(Tagged::Of(MakeTagged({}, untagged)).HasTag("a"));
}

TEST_F(ConditionsTest, AuthoredConditionsDecideByTheirCheckType) {
    // An absent condition counts as not met: it spoils "all", does not help "any" and is fine for
    // "none". Empty lists satisfy "all" but not "any".
    const std::string withAbsent = R"([{"$type": "TrueCondition"}, null])";
    const auto complex = [](const char* check, const std::string& children) {
        return fmt::format(R"({{"$type": "ComplexCondition", "checkType": "{}", "conditions": {}}})", check, children);
    };
    const auto tags = [](const char* check, const char* list) {
        return fmt::format(R"({{"$type": "TagCheckCondition", "checkType": "{}", "tagsToCheck": {}}})", check, list);
    };
    const std::pair<std::string, bool> cases[] = {
        {complex("AllConditionsMatch", withAbsent), false},
        {complex("AnyConditionMatch", withAbsent), true},
        {complex("NoConditionsMatch", withAbsent), false},
        {complex("AllConditionsMatch", "[]"), true},
        {complex("NoConditionsMatch", "[null]"), true},
        {tags("HasAll", R"(["a", "ab"])"), false},
        {tags("HasAny", R"(["ab", "a"])"), true},
        {tags("HasNo", R"(["ab", "a"])"), false},
        {tags("HasAll", "[]"), true},
        {tags("HasAny", "[]"), false},
    };
    // The entity holds "a.b", so it has "a" but not "ab", which decides the tag cases above.
    const ConditionContext context(MakeTagged({"a.b"}), {});
    for (const auto& [text, holds] : cases) EXPECT_EQ(Load<Condition>(text)->IsTrue(context), holds) << text;
}

TEST_F(ConditionsTest, AValueWithoutAConditionAlwaysQualifies) {
    auto entries = Load<std::vector<ConditionToValue<int>>>(R"([{"condition": {"$type": "FalseCondition"}, "value": 1},
        {"value": 2}, {"condition": {"$type": "TrueCondition"}, "value": 3}])");
    EXPECT_TRUE(std::ranges::equal(ConditionToValueExt::GetAll(entries, {}), std::array{2, 3}));

    int value = 0;
    int index = 0;
    EXPECT_TRUE(ConditionToValueExt::TryGetAny(entries, {}, value, index));
    // The first entry that qualifies wins, which is the one without a condition at index 1.
    EXPECT_EQ(std::pair(value, index), std::pair(2, 1));
    entries.resize(1);
    // The entry that is left never holds, and a failed search resets both outputs to 0 and -1
    // instead of leaving the earlier result.
    EXPECT_FALSE(ConditionToValueExt::TryGetAny(entries, {}, value, index));
    EXPECT_EQ(std::pair(value, index), std::pair(0, -1));
}

}  // namespace
