/*
 * Checks how a model that does not suit the rules is brought into line with them. Fit changes the
 * model in place and returns lines of text that describe the changes, so an empty result means
 * that nothing had to move. One test expects a valid model to stay untouched, one damages a single
 * area at a time, and one follows progress through lists that have to be rebuilt.
 */
#include <functional>

#include <gmock/gmock.h>

#include "interop/rules/ModelFitting.h"
#include "support/rules/SampleRules.h"

using namespace Ostrevan;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Hands back the same object that it initialized, so the fixture can build and initialize the
// rules in one member initializer.
std::shared_ptr<GameModelConfig> InForce(std::shared_ptr<GameModelConfig> rules) {
    rules->Initialize();
    return rules;
}

// GoogleTest makes a new fixture for every test, so changes to the model do not leak between
// tests. The order of the members matters: they are initialized as declared, and model is created
// from rules.
struct Fitting : testing::Test {
    std::shared_ptr<GameModelConfig> rules = InForce(SampleRules().Build());
    GameModel model = rules->Create();
};

TEST_F(Fitting, LeavesAModelThatTheRulesCanServeAsItIs) {
    // Some way into the game: both levels won, the locked character bought and in the squad, a spell in a deck.
    model.LocationLevelsGameModel.PassedLevelsCount = 2;
    // The sample has two levels, so index 1 is the last one, and a passed count of 2 is the
    // highest that fits.
    model.LocationLevelsGameModel.SelectedLevelIndex = 1;
    model.LocationLevelsGameModel.ActiveLevel.emplace(1, 3);
    // Victories go with passed levels: the table below expects a VictoryCount of 2 once a passed
    // count of 1000000 is cut to 2.
    model.StatisticGameModel.VictoryCount = 2;
    // Character 2 cannot hold a squad slot as it starts out: the squad {7, -9, 2} in the table
    // below ends as [0, 1, -1]. So its level is raised before it is selected.
    model.CharactersGameModel.ProgressLine->Values[2].Level = 3;
    // The gap in the middle and the order of the members must survive the fitting.
    model.CharactersGameModel.Selection->SelectedIndexes = {2, NO_INDEX, 0};
    model.SpellsGameModel.CharactersSpellsSelection->Values[1].SelectedSpellModelIndexes[0] = 4;
    model.DailyRewardsGameModel.DailyReward.CurrentRewardDayIndex = 1;
    // 3 is the largest mask that fits: the table below expects -1, which has every bit set, to
    // become 3.
    model.DailyRewardsGameModel.RewardDaysClaimInfo[1].claimState.mask = 3;
    const GameModel before = model;

    EXPECT_THAT(ModelFitting::Fit(model, *rules), IsEmpty());
    // The empty list alone would miss a silent change, so the model is also compared with the copy
    // taken before Fit.
    EXPECT_EQ(model, before);
}

TEST_F(Fitting, MovesEachValueThatTheRulesCannotServeToTheNearestThatTheyCan) {
    // Each case damages a copy of the model, names part of a line that Fit must return, and checks
    // the result. Where isFitted just returns true, the named line already gives the new value.
    // Counts and levels go to the nearest end of their range, but a selected level or reward day
    // past the end goes back to the first: 1000 becomes 0, not 1.
    const struct {
        const char* what;
        std::function<void(GameModel&)> damage;
        /// A line of the changes holds this.
        const char* named;
        std::function<bool(const GameModel&)> isFitted;
    } cases[] = {
        {"a selected level past the map", [](GameModel& m) { m.LocationLevelsGameModel.SelectedLevelIndex = 1000; },
         "LocationLevelsGameModel.SelectedLevelIndex was 1000, and is now 0",
         [](const GameModel& m) { return m.LocationLevelsGameModel.SelectedLevelIndex == 0; }},
        {"a selected level below it", [](GameModel& m) { m.LocationLevelsGameModel.SelectedLevelIndex = -3; },
         "SelectedLevelIndex was -3",
         [](const GameModel& m) { return m.LocationLevelsGameModel.SelectedLevelIndex == 0; }},
        {"more levels passed than there are",
         [](GameModel& m) { m.LocationLevelsGameModel.PassedLevelsCount = 1000000; }, "PassedLevelsCount was 1000000",
         [](const GameModel& m) {
             return m.LocationLevelsGameModel.PassedLevelsCount == 2 && m.StatisticGameModel.VictoryCount == 2;
         }},
        {"fewer than none", [](GameModel& m) { m.LocationLevelsGameModel.PassedLevelsCount = -1; },
         "PassedLevelsCount was -1",
         [](const GameModel& m) { return m.LocationLevelsGameModel.PassedLevelsCount == 0; }},
        {"a debt of coins", [](GameModel& m) { m.InventoryGameModel.Resources->Values[0].Count = -100; },
         "Resources.Values[0].Count was -100",
         [](const GameModel& m) { return m.InventoryGameModel.Resources->Values[0].Count == 0; }},
        {"a resource that the rules lack, in place of the coins",
         [](GameModel& m) {
             // Entry 0 no longer has the id that the rules expect there, so the list is rebuilt by
             // id: coins return with their starting 100, and id 8 keeps the 5 set below.
             m.InventoryGameModel.Resources->Values[0].GameConfigId = 999;
             m.InventoryGameModel.Resources->Values[1].Count = 5;
         },
         "InventoryGameModel.Resources holds the id 999 at [0], where the rules have 7",
         [](const GameModel& m) {
             return m.InventoryGameModel.Resources->Values == std::vector<ResourceValue>{{7, 100}, {8, 5}};
         }},
        {"no resources", [](GameModel& m) { m.InventoryGameModel.Resources->Values.clear(); },
         "holds 0 entries where the rules have 2",
         [](const GameModel& m) { return m.InventoryGameModel.Resources->Values[0] == ResourceValue{7, 100}; }},
        {"a character past its last level",
         [](GameModel& m) { m.CharactersGameModel.ProgressLine->Values[0].Level = 1000000; },
         "CharactersGameModel.ProgressLine.Values[0].Level was 1000000, and is now 3",
         [](const GameModel& m) { return m.CharactersGameModel.Progress()[0].Level == 3; }},
        {"negative experience", [](GameModel& m) { m.CharactersGameModel.ProgressLine->Values[1].Experience = -5; },
         "Values[1].Experience was -5",
         [](const GameModel& m) { return m.CharactersGameModel.Progress()[1].Experience == 0; }},
        {"a negative level, of a squad member",
         [](GameModel& m) { m.CharactersGameModel.ProgressLine->Values[0].Level = -2; },
         "SelectedIndexes was [0, 1, -1], and is now [-1, 1, -1]",
         [](const GameModel& m) { return m.CharactersGameModel.Progress()[0].Level == 0; }},
        {"a squad slot past the characters",
         [](GameModel& m) { m.CharactersGameModel.Selection->SelectedIndexes[0] = 1000000; },
         "SelectedIndexes was [1000000, 1, -1], and is now [-1, 1, -1]",
         [](const GameModel& m) { return m.CharactersGameModel.Slots()[1] == 1; }},
        {"a squad of nobody that the rules know",
         [](GameModel& m) { m.CharactersGameModel.Selection->SelectedIndexes = {7, -9, 2}; }, "is now [0, 1, -1]",
         [](const GameModel&) { return true; }},
        {"one character twice", [](GameModel& m) { m.CharactersGameModel.Selection->SelectedIndexes = {1, 1, -1}; },
         "is now [1, -1, -1]", [](const GameModel&) { return true; }},
        {"no characters", [](GameModel& m) { m.CharactersGameModel.ProgressLine->Values.clear(); },
         "CharactersGameModel.ProgressLine holds 0 entries",
         [](const GameModel& m) { return m.CharactersGameModel.Progress().size() == 3; }},
        {"a spell past the spells in a deck",
         [](GameModel& m) {
             // The six spells have indexes 0 to 5. A slot that names one outside them is emptied,
             // not moved to the nearest spell.
             m.SpellsGameModel.CharactersSpellsSelection->Values[0].SelectedSpellModelIndexes[1] = 5000;
         },
         "Values[0].SelectedSpellModelIndexes[1] was 5000, and is now empty",
         [](const GameModel& m) { return m.SpellsGameModel.Decks()[0].SelectedSpellModelIndexes[1] == NO_INDEX; }},
        {"a spell past its last level", [](GameModel& m) { m.SpellsGameModel.ProgressLine->Values[3].Level = 99; },
         "SpellsGameModel.ProgressLine.Values[3].Level was 99, and is now 3",
         [](const GameModel& m) { return m.SpellsGameModel.Progress()[3].Level == 3; }},
        {"no spells", [](GameModel& m) { m.SpellsGameModel.ProgressLine->Values.clear(); },
         "SpellsGameModel holds 0 entries where the rules have 6",
         [](const GameModel& m) { return m.SpellsGameModel.Progress()[3].Level == 1; }},
        {"a deck too short", [](GameModel& m) { m.SpellsGameModel.CharactersSpellsSelection->Values[2].Update(1); },
         "holds 1 slots at [2], where the rules have 2",
         [](const GameModel& m) { return m.SpellsGameModel.Decks()[2].SelectedIdsLength() == 2; }},
        {"a reward day past the cycle",
         [](GameModel& m) { m.DailyRewardsGameModel.DailyReward.CurrentRewardDayIndex = 1000; },
         "CurrentRewardDayIndex was 1000, and is now 0",
         [](const GameModel& m) { return m.DailyRewardsGameModel.DailyReward.CurrentRewardDayIndex == 0; }},
        {"a reward day before none",
         [](GameModel& m) { m.DailyRewardsGameModel.DailyReward.CurrentRewardDayIndex = -7; },
         "CurrentRewardDayIndex was -7, and is now -1", [](const GameModel&) { return true; }},
        {"a claim of every kind there could be",
         [](GameModel& m) { m.DailyRewardsGameModel.RewardDaysClaimInfo[0].claimState.mask = -1; },
         "RewardDaysClaimInfo[0].claimState.mask was -1, and is now 3",
         [](const GameModel& m) { return m.DailyRewardsGameModel.RewardDaysClaimInfo[0].IsClaimed(); }},
        {"claims for a day that the rules lack",
         [](GameModel& m) { m.DailyRewardsGameModel.RewardDaysClaimInfo.resize(9); },
         "RewardDaysClaimInfo holds 9 days where the rules have 2",
         [](const GameModel& m) { return m.DailyRewardsGameModel.GetRewardDaysClaimInfoCount() == 2; }},
        {"negative losses", [](GameModel& m) { m.StatisticGameModel.LoseCount = -4; }, "LoseCount was -4",
         [](const GameModel& m) { return m.StatisticGameModel.LoseCount == 0; }},
        {"a run that gathered a resource that the rules lack, and a debt",
         [](GameModel& m) {
             auto& run = m.LocationLevelsGameModel.ActiveLevel.emplace(0, 3);
             run.CollectedResources.Set({5, 7}, 10);
             run.CollectedResources.Set(SampleRules::COINS, -30);
             run.RevivesCount = -1;
         },
         "CollectedResources[5, 7] names no resource of the rules",
         [](const GameModel& m) {
             const ActiveLevel& run = *m.LocationLevelsGameModel.ActiveLevel;
             // The unknown resource loses its entry, while the coins keep theirs with the debt
             // raised to 0, so one entry is left.
             return run.CollectedResources.Count() == 1 && run.CollectedResources.Get(SampleRules::COINS) == 0 &&
                    run.RevivesCount == 0;
         }},
    };
    for (const auto& c : cases) {
        // A copy for each case keeps its damage out of the next one.
        GameModel damaged = model;
        c.damage(damaged);
        // One case can give several lines: a negative level of a squad member changes the level
        // and also empties the slot. So it is enough that one of the lines matches.
        EXPECT_THAT(ModelFitting::Fit(damaged, *rules), testing::Contains(HasSubstr(c.named))) << c.what;
        EXPECT_TRUE(c.isFitted(damaged)) << c.what;
        // Fitting must settle in one pass: a second call on the same model has nothing left to
        // change.
        EXPECT_THAT(ModelFitting::Fit(damaged, *rules), IsEmpty()) << c.what << ": once fitted, it fits";
    }
}

TEST_F(Fitting, KeepsTheProgressOfWhatTheRulesKnowWhenItRebuildsAList) {
    auto& characters = model.CharactersGameModel.ProgressLine->Values;
    // Id 11 gets values of its own, then the entry before it goes, which leaves ids 11 and 12 at
    // places 0 and 1. Matching by place would give 3 and 4 to the wrong character, so the rebuild
    // has to go by id.
    characters[1] = {11, 3, 4};
    characters.erase(characters.begin());
    auto& spells = model.SpellsGameModel.ProgressLine->Values;
    spells[5].Level = 2;
    // An id that the rules lack makes seven entries where the rules have six, and it must be
    // dropped without disturbing the others.
    spells.push_back({99, 3, 0});

    const auto changes = ModelFitting::Fit(model, *rules);

    // The rebuilt list follows the order of the rules: id 10 is back in front, and id 11 is at
    // place 1 again with its values.
    EXPECT_THAT(model.CharactersGameModel.Progress(),
                ElementsAre(ProgressValue{10, 0, 0}, ProgressValue{11, 3, 4}, ProgressValue{12, 0, 0}));
    EXPECT_EQ(model.SpellsGameModel.Progress()[5].Level, 2);
    EXPECT_EQ(model.SpellsGameModel.Progress().size(), 6);
    // Two lists are rebuilt and two lines are expected, not one for each entry. The lines are
    // printed if the count is off.
    EXPECT_EQ(changes.size(), 2) << testing::PrintToString(changes);
}

}  // namespace
