/*
 * Reads affects and stat groups from authored JSON and checks what they evaluate to. An affect is
 * a small tree of numbers, stat names and operations, worked out against one entity. Input that
 * could not be evaluated is refused while reading; the same gaps in objects built in code surface
 * as exceptions on evaluation.
 */
#include <gtest/gtest.h>

#include "corvantis/world/EntitiesState.h"
#include "game/battle/stats/AffectNodes.h"
#include "game/battle/stats/RegisterTypes.h"
#include "game/battle/stats/StatGroupData.h"
#include "runtime/core/Random.h"
#include "runtime/reflection/TypeOf.h"
#include "support/physics/Arena.h"

using namespace GameLogic;

namespace {

// The types are registered before reading, because the "$type" names in the text have to be
// resolved.
template <class T = Affect>
T Parse(std::string_view text) {
    RegisterBattleStatsTypes();
    JsonReader reader(JsonDialect::Authored);
    T value;
    ReadValue(value, Json::Parse(text), reader);
    return value;
}

class Affects : public testing::Test {
protected:
    // Spell_Duration reads as 3 * 1 = 3 in the cases below. No other stat is created, so
    // Spell_Scale evaluates to 0.
    Affects() { StatsContext().Create(spell, SpellStatType::Spell_Duration, ModifiableValue(3, 1)); }

    Arena arena;
    Entity spell = Entity::Create();
};

}  // namespace

TEST_F(Affects, EvaluateAsAuthored) {
    const std::pair<const char*, float> cases[] = {
        {"2.5", 2.5f},
        {R"("Spell_Scale")", 0},
        {R"({"$type": "AffectAngle"})", 0.5235988f},
        {R"({"$type": "AffectSum"})", 0},
        {R"({"$type": "AffectSum", "affects": [2, "Spell_Duration"]})", 5},
        {R"({"$type": "AffectMul", "affects": [2, {"$type": "AffectMin", "affects": [4, "Spell_Duration", 7]}]})", 6},
        {R"({"$type": "AffectMax", "affects": [-1, -5]})", -1},
        {R"({"$type": "AffectCurve", "affectCurve": [[0, 0], [2, 8]]})", 2},
        {R"({"$type": "AffectRandomValue", "min": 4, "max": 4})", 4},
    };
    // The progress of 0.25 matters to the curve, where it counts as a share of the length: a
    // quarter of 2 is 0.5, and the line from 0 to 8 is at 2 there. The nested case is 2 * min(4,
    // 3, 7) = 6.
    for (const auto& [text, value] : cases) EXPECT_FLOAT_EQ(Parse(text).CalculateValue(spell, 0.25f), value) << text;
}

TEST_F(Affects, ThatCouldNotBeEvaluatedAreRefused) {
    for (const char* text :
         {R"("Health")", R"("Infinity")", R"({"$type": "AffectMul"})", R"({"$type": "AffectSum", "affects": [null]})",
          R"({"$type": "AffectCurve"})", R"({"$type": "AffectLuckyValue", "luckyValue": 1})"}) {
        EXPECT_THROW(Parse(text), JsonException) << text;
    }
    // Nothing was parsed here, so the checks made while reading did not apply and the evaluation
    // itself has to throw.
    EXPECT_THROW((void)Affect().CalculateValue(spell), NullReferenceException);
    EXPECT_THROW((void)AffectMin().CalculateValue(spell), OutOfRangeException);
    EXPECT_THROW((void)AffectCurve().CalculateValue(spell), OutOfRangeException);
}

TEST_F(Affects, TellWhenTheirEntityIsGone) {
    const Affect sum = AffectSum({SpellStatType::Spell_Duration, 2});
    float value = 0;
    EXPECT_TRUE(sum.TryCalculateValue(spell, 0, value));
    Corvantis::EntitiesStateExt::Destroy(spell);
    EXPECT_FALSE(sum.TryCalculateValue(spell, 0, value));
    // The result is written even on failure: the lost stat counts as 0 and the plain 2 remains.
    EXPECT_EQ(value, 2);
}

TEST_F(Affects, LuckFollowsTheDraw) {
    using enum AffectLuckyValue::ProbabilityOverloadBhv;
    const struct {
        AffectLuckyValue::ProbabilityOverloadBhv overload;
        float percent, draw, value;
    } cases[] = {
        {SetTo100, 0, 0, 3},
        {SetTo100, 0, 0.02f, -1},
        {SetTo100, 99, 1, 3},
        {SetTo100, NAN, 0, -1},
        {SetTo100, 250, 1, 3},
        {SumLuckyValues, 100, 0, 3},
        {SumLuckyValues, 250, 0.4f, 9},
        {SumLuckyValues, 250, 0.6f, 6},
        {SumLuckyValues, INFINITY, 0, 0},
    };
    // A draw that just meets the chance is lucky, so 0% wins at draw 0. When summing, 250% gives
    // two sure wins and a 50% chance of a third: 9 at 0.4, 6 at 0.6, with no unlucky value added.
    // NAN is unlucky, and an infinite sum gives 0.
    for (const auto& c : cases) {
        AffectLuckyValue lucky;
        lucky.overloadBhv = c.overload;
        lucky.probability = c.percent;
        lucky.luckyValue = 3;
        lucky.unluckyValue = -1;
        Random::Shared().Script({c.draw});
        EXPECT_EQ(lucky.CalculateValue(spell), c.value) << c.percent << "% at " << c.draw;
    }
}

TEST(StatGroups, ReadFromContentWithTheirOwnDefaultMultipliers) {
    const auto base = Parse<StatGroupCutData<NeutralStatType>>(
        R"({"values": {"Mass": 3, "ColliderScale": {"value": 2, "multiplierPlusOne": 0.5}}})");
    // A base group holds its whole set of stats, also those the text leaves out. Its multiplier
    // starts at 1, so an authored 0.5 becomes 1.5.
    ASSERT_EQ(base.Count(), 4);
    EXPECT_EQ(base.Item(2).second, ModifiableValue(3, 1));
    EXPECT_EQ(base.Item(3).second, ModifiableValue(2, 1.5f));

    const auto changes = Parse<StatGroupDataList<SpellStatType>>(R"({"elements": {"Spell_Scale": 3}})");
    // Changes are added onto a base, so their multiplier defaults to 0; a 1 here would double the
    // stat.
    EXPECT_EQ(changes.Item(0), StatEntry<SpellStatType>(SpellStatType::Spell_Scale, {3, 0}));
    EXPECT_THROW(Parse<StatGroupDataList<SpellStatType>>(R"({"elements": {"Mass": 3}})"), JsonException);
}
