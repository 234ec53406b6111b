/*
 * Tests the path from the meta settings assets to the game rules and back. The fixture builds a
 * rule set from the sample settings; the tests check the converted values, run a reward on a model
 * made from the rules, and let SetupIndexes write positions in the rules back to the configs.
 * Others save the rules as the built-in content that Initialize reads, or compare two rule sets
 * for versions that should have risen. Tests that need different rules edit a copy of a sub-rule,
 * because the sub-rules are shared and const.
 */
#include <gmock/gmock.h>

#include "game/config/meta/BuiltInRules.h"
#include "game/config/meta/LevelSettingsConfig.h"
#include "game/config/meta/PlayerCharactersMetaSettingsConfig.h"
#include "game/config/meta/ResourcesMetaSettingsConfig.h"
#include "game/config/meta/RewardsMetaSettingsConfig.h"
#include "game/config/meta/SpellMetaSettingsConfig.h"
#include "interop/rules/GameModelConfig.h"
#include "support/meta_settings/SampleMetaSettings.h"

using namespace GameMeta;
using Corvantis::ServiceLocator;
using GameLogic::PlayerCharacterStatType;
using Ostrevan::ResourceId;
using testing::ElementsAre;

namespace {

// Swaps the shared const sub-rule for a copy that can be changed; whoever still holds the old
// pointer keeps the old values. The reference stays valid only while something holds the new copy,
// so a second Edit of the same rule can leave it dangling.
template <class SubRule>
SubRule& Edit(std::shared_ptr<const SubRule>& rule) {
    const auto copy = std::make_shared<SubRule>(*rule);
    rule = copy;
    return *copy;
}

std::vector<int> CountsOf(const std::vector<Ostrevan::Reward>& rewards) {
    std::vector<int> counts;
    for (const auto& reward : rewards) counts.push_back(reward.rewardEvent->Count());
    return counts;
}

// Returns the base value of the first Health entry, or -1 if there is none. No case below expects
// -1, so a missing stat fails the comparison.
float HealthOf(const GameLogic::StatGroupDataCopy<PlayerCharacterStatType>& stats) {
    for (int i = 0; i < stats.Count(); ++i) {
        if (stats.Item(i).first == PlayerCharacterStatType::Health) return stats.Item(i).second.BaseValue();
    }
    return -1;
}

class MetaSettings : public testing::Test {
protected:
    // The order of these members matters: the sample takes the engine, the root comes from the
    // sample and the rules are built from the root.
    EngineHarness engine;
    SampleMetaSettings sample{engine};
    const GameMetaSettingsConfig& root = sample.Root();
    std::shared_ptr<Ostrevan::GameModelConfig> rules = BuiltInRules::Build(root);
};

}  // namespace

TEST_F(MetaSettings, BecomeRules) {
    const auto& fire = rules->spellsConfig->progressLine.progressValueConfigs[0];
    EXPECT_EQ(fire.levelUpConfigs[1].requirements, (Ostrevan::LevelUpRequirementsConfig{0, {{{ResourceId{0, 7}, 60}}}}))
        << "spells need no experience";

    const auto& ann = rules->charactersConfig->progressLine.progressValueConfigs[0];
    EXPECT_EQ(ann.levelUpConfigs[2].requirements.experienceToNextLevel, 10);
    EXPECT_THAT(ann.levelUpConfigs[1].defaultSpellIndexes, ElementsAre(0));
    EXPECT_THAT(ann.levelUpConfigs[2].defaultSpellIndexes, ElementsAre(1)) << "follows the override";
    EXPECT_THAT(rules->charactersConfig->selectionConfig.selectionIndexes, ElementsAre(0, 1, -1));

    const auto& pack = rules->rewardsModelConfig->rewardDays[0].rewardPacks[0];
    EXPECT_THAT(CountsOf(pack.regularRewardIds), ElementsAre(1, 2));
    EXPECT_THAT(CountsOf(pack.oneShotRewardIds), ElementsAre(50));

    const auto& twoSteps = rules->locationLevelsConfig->locationLevels[1];
    EXPECT_EQ(twoSteps.levelId, 2);
    EXPECT_THAT(CountsOf(twoSteps.winRewards), ElementsAre(9));
}

TEST_F(MetaSettings, AGroupRewardGivesTheCountOfEachMember) {
    rules->Initialize();
    Ostrevan::GameModel model = rules->Create();
    const auto event = RewardContainer{&sample.Get<RewardConfig>("Bundle"), 2}.CreateReward().rewardEvent;

    // One event carries out the whole bundle: a single run changes a resource, a character and a
    // spell, while the event itself reports a count of 1 and not the container's 2.
    ASSERT_TRUE(event->TryExecute(model));
    EXPECT_EQ(event->Count(), 1);
    EXPECT_EQ(model.InventoryGameModel.ReadResource(1).Count, 6);
    EXPECT_EQ(model.CharactersGameModel.Progress()[0].Level, 3);
    EXPECT_EQ(model.SpellsGameModel.Progress()[4].Level, 1);
}

TEST_F(MetaSettings, IndexesFollowTheRules) {
    // Each list is turned round, so what stood first must end up at the size minus one, such as 5
    // in a list of six. A resource id carries such a position as its first number, while the 7
    // stays.
    std::ranges::reverse(Edit(rules->inventoryConfig).resources);
    std::ranges::reverse(Edit(rules->spellsConfig).progressLine.progressValueConfigs);
    auto& characters = Edit(rules->charactersConfig).progressLine.progressValueConfigs;
    std::ranges::reverse(characters);
    root.SetupIndexes(*rules);

    EXPECT_EQ(sample.Get<ResourceConfig>("Coins").GetResourceId(), (ResourceId{1, 7}));
    EXPECT_EQ(sample.Get<SpellMetaUpgradeLineConfig>("FireLine").spellIndex, 5);
    EXPECT_EQ(sample.Get<PlayerCharacterMetaUpgradeLineConfig>("AnnLine").characterIndex, 4);

    // The reference still points into the edited copy, so this changes the rules themselves: an id
    // that no config has makes the set-up throw.
    characters[0].gameConfigId = 99;
    EXPECT_THROW(root.SetupIndexes(*rules), KeyNotFoundException);
}

TEST_F(MetaSettings, StatsOfALevelComeWithTheNextOnesChange) {
    // Health is 100 at level 0 and the change is 1, so level 1 has 101. Level 2 has 103, and 103 +
    // 54 = 157 at level 3. That is the last level, so it has no change to show, and level 9 is
    // treated like it.
    const struct {
        int level;
        float health;
        std::optional<float> delta;
    } cases[] = {{0, 100, 1}, {2, 103, 54}, {3, 157, {}}, {9, 157, {}}};
    const auto& line = sample.Get<PlayerCharacterMetaUpgradeLineConfig>("AnnLine");
    for (const auto& c : cases) {
        const auto [stats, delta] = line.CreateStatsUpgradeInfo(c.level, true);
        EXPECT_EQ(HealthOf(stats), c.health) << c.level;
        EXPECT_EQ(delta ? std::optional(HealthOf(*delta)) : std::nullopt, c.delta) << c.level;
    }
    EXPECT_FALSE(line.CreateStatsUpgradeInfo(0, false).delta);
}

TEST_F(MetaSettings, InitializeReadsTheBuiltInRulesAndRegistersTheParts) {
    engine.WriteContent("resources/game_config.raw.json", BuiltInRules::ToText(*rules));
    root.Initialize();
    ASSERT_TRUE(root.gameModelConfig);
    // The rules that were read are another object, so the two are compared by their text.
    EXPECT_EQ(BuiltInRules::ToText(*root.gameModelConfig), BuiltInRules::ToText(*rules));
    EXPECT_EQ(ServiceLocator<const LevelSettingsConfig>::Instance(), root.levelSettingsConfig);

    // A second config takes over the registration, so DeInitialize must clear only the entries
    // that still point to its own parts.
    const RewardsMetaSettingsConfig other;
    ServiceLocator<const RewardsMetaSettingsConfig>::Register(&other);
    root.DeInitialize();
    EXPECT_FALSE(ServiceLocator<const LevelSettingsConfig>::HasInstance());
    EXPECT_EQ(ServiceLocator<const RewardsMetaSettingsConfig>::Instance(), &other);
}

TEST_F(MetaSettings, UnreadableBuiltInRulesCountAsNone) {
    engine.WriteContent("resources/game_config.raw.json", R"({"version": 1})");
    root.Initialize();
    EXPECT_FALSE(root.gameModelConfig);
}

TEST_F(MetaSettings, AChangedSubRuleNeedsAHigherVersion) {
    const auto fresh = BuiltInRules::Build(root);
    EXPECT_THAT(BuiltInRules::StaleVersions(*rules, *fresh), ElementsAre());

    // The edit touches the characters alone, yet the spells are reported too, and the list is
    // empty again after both versions have risen.
    auto& characters = Edit(fresh->charactersConfig);
    characters.progressLine.progressValueConfigs[0].maxSpells = 3;
    EXPECT_THAT(BuiltInRules::StaleVersions(*rules, *fresh), ElementsAre("characters", "spells"));
    ++characters.version;
    ++Edit(fresh->spellsConfig).version;
    EXPECT_THAT(BuiltInRules::StaleVersions(*rules, *fresh), ElementsAre());
}

TEST_F(MetaSettings, PricesThatTheRulesWouldGetWrongAreRefused) {
    const auto* coins = &sample.Get<ResourceConfig>("Coins");
    // The extra parentheses keep the commas between the braces from splitting the macro's
    // argument.
    EXPECT_THROW((ResourceCostList{{{coins, 0}}}.OnAfterDeserialize()), FormatException);
    EXPECT_THROW((ResourceCostList{{{coins, 5}, {coins, 5}}}.OnAfterDeserialize()), FormatException);
}
