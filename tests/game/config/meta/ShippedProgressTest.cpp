// The game's own meta settings, upgrade rows and built-in rules: what no loader can check.

#include <set>

#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/render/effects/RegisterTypes.h"
#include "game/battle/world/RegisterTypes.h"
#include "game/config/levels/LevelConfig.h"
#include "game/config/meta/BuiltInRules.h"
#include "game/config/meta/LevelSettingsConfig.h"
#include "game/config/meta/PlayerCharactersMetaSettingsConfig.h"
#include "game/config/meta/ResourcesMetaSettingsConfig.h"
#include "game/config/meta/RewardsMetaSettingsConfig.h"
#include "game/config/meta/SpellMetaSettingsConfig.h"
#include "game/config/upgrades/UpgradeGenerationConfig.h"
#include "game/config/upgrades/UpgradeSettingsConfig.h"
#include "interop/events/LocationLevelEvents.h"
#include "interop/events/RewardEvents.h"
#include "interop/events/SpellEvents.h"
#include "interop/rules/GameModelConfig.h"
#include "support/core/LogCapture.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;
using namespace GameLogic;
using namespace GameMeta;
using namespace Ostrevan;
using testing::Each;
using testing::Field;
using testing::Gt;
using testing::IsEmpty;

namespace {

// Plays the shipped rules on a model: the constructor loads the settings, builds the rules from
// them and creates a fresh model, and the tests then run events on it. The rules are built anew
// and not read from the built-in file, so the model does not depend on that file being up to date.
class ShippedProgress : public testing::Test {
protected:
    ShippedProgress() {
        // The types must be known before the content that uses them is loaded, and the rules are
        // initialized before a model is created from them.
        RegisterBattleTypes();
        RegisterEffectsTypes();  // for the tiles of the levels
        settings = &Content::Load<GameMetaSettingsConfig>("meta/Settings");
        rules = BuiltInRules::Build(*settings);
        rules->Initialize();
        model = rules->Create();
    }
    // The body runs before the members are destroyed, so the log can still be read, and googletest
    // counts a failure in a fixture's destructor toward the test.
    ~ShippedProgress() override { EXPECT_THAT(log.Errors(), IsEmpty()) << "a picture is missing"; }

    /// A run in which nothing is picked up.
    void Play(int levelIndex, ActiveLevelStatus outcome) {
        // The result of selecting is not checked, unlike that of starting and ending the run.
        SelectLevelEvent(levelIndex).TryExecute(model);
        // A failed ASSERT leaves only this helper, so the calling test goes on after it.
        ASSERT_TRUE(PlaySelectedLevelEvent().TryExecute(model));
        ChangeActiveLevelStatusEvent(outcome, EventPriority::Passive).Execute(model);
        ASSERT_TRUE(EndActiveLevelEvent().TryExecute(model));
    }

    /// Buys the first spell level that can be paid for.
    bool BuySomething() {
        // The attempt is also the check: TryExecute either buys the level or returns false. Each
        // call starts again at spell 0 and stops after one purchase.
        for (int spell = 0; spell < CountOf(model.SpellsGameModel.Progress()); ++spell) {
            if (PurchaseSpellLevelEvent(spell).TryExecute(model)) return true;
        }
        return false;
    }

    // Declared first, so that it already listens while the engine starts and is destroyed after
    // it.
    LogCapture log;
    EngineHarness engine;
    const GameMetaSettingsConfig* settings = nullptr;
    std::shared_ptr<GameModelConfig> rules;
    GameModel model;
};

// The key of each entry must match the config's own id, and the next id must lie above those in
// use: with ids 1, 2 and 5 it has to be at least 6, not 3.
template <class T>
void ExpectListedUnderTheirIds(const ConfigList<T>& list) {
    for (const auto& [id, config] : list.idToConfig) {
        EXPECT_EQ(config->Id(), id) << config->AssetKey();
        EXPECT_LT(id, list.nextConfigId) << config->AssetKey();
    }
}

void ExpectText(const std::string& key) {
    EXPECT_TRUE(Infrastructure::LocalizationId{key}.HasTranslation()) << key;
}

/// A spell hands on to its shots only the stats that it names itself, so a change of any other would do nothing.
void ExpectStatsOfTheSpell(const IStatGroupDataOf<SpellStatType>& changes, const SpellAsset& spell) {
    std::set<SpellStatType> own;
    // Only the types matter here, so a set of them is enough and the order and values of the
    // spell's stats play no part.
    for (int i = 0; i < spell.StatGroupData().Count(); ++i) own.insert(spell.StatGroupData().Item(i).first);
    for (int i = 0; i < changes.Count(); ++i) {
        EXPECT_TRUE(own.contains(changes.Item(i).first)) << spell.Name() << ' ' << EnumName(changes.Item(i).first);
    }
}

}  // namespace

TEST_F(ShippedProgress, TheBuiltInRulesAreThoseOfTheSettings) {
    const auto builtIn = GameMetaSettingsConfig::ReadGameModelConfig();
    ASSERT_TRUE(builtIn);
    // Compared inside EXPECT_TRUE, so that a failure prints the hint and not both whole texts.
    EXPECT_TRUE(BuiltInRules::ToText(*builtIn) == BuiltInRules::ToText(*rules)) << "Run scripts/rules.";
}

TEST_F(ShippedProgress, EveryIdLeadsToItsAsset) {
    const auto& rewardTypes = settings->rewardsMetaSettingsConfig->rewardTypeList;
    ExpectListedUnderTheirIds(settings->resourcesMetaSettingsConfig->resourceList);
    ExpectListedUnderTheirIds(settings->spellsMetaSettingsConfig->spellList);
    ExpectListedUnderTheirIds(settings->playerCharactersMetaSettingsConfig->characterList);
    ExpectListedUnderTheirIds(settings->levelSettingsConfig->levelList);
    ExpectListedUnderTheirIds(rewardTypes);

    // Rewards refer to their type by number alone, so each number has to be found in the list of
    // types.
    const auto expectLooks = [&](const std::vector<Reward>& rewards) {
        for (const Reward& reward : rewards) EXPECT_TRUE(rewardTypes.Find(reward.rewardTypeId)) << reward.rewardTypeId;
    };
    for (const LocationLevelConfig& level : rules->locationLevelsConfig->locationLevels) {
        EXPECT_TRUE(settings->levelSettingsConfig->levelList.Find(level.levelId)) << level.levelId;
        expectLooks(level.winRewards);
        expectLooks(level.firstWinRewards);
    }
    for (const RewardDayConfig& day : rules->rewardsModelConfig->rewardDays) {
        for (const RewardPack& pack : day.rewardPacks) {
            expectLooks(pack.regularRewardIds);
            expectLooks(pack.oneShotRewardIds);
        }
    }
}

TEST_F(ShippedProgress, EveryBattleBuysSomethingAndWinningThemAllUnlocksEverything) {
    Play(0, ActiveLevelStatus::PlayerDefeated);
    EXPECT_TRUE(BuySomething()) << "after a first battle that was lost";

    const int levels = CountOf(rules->locationLevelsConfig->locationLevels);
    for (int level = 0; level < levels; ++level) {
        // Each level is won twice, because a repeated win has to pay enough too and not just the
        // first one, which has rewards of its own.
        for (const char* which : {"first", "second"}) {
            // Spends what is left, so that a purchase after the win shows that this win made it
            // possible. The loop ends at the first call that finds nothing to buy.
            while (BuySomething()) {
            }
            Play(level, ActiveLevelStatus::PlayerVictory);
            EXPECT_TRUE(BuySomething()) << "after the " << which << " win of level " << level + 1;
        }
    }
    EXPECT_THAT(model.CharactersGameModel.Progress(), Each(Field(&ProgressValue::Level, Gt(0))));
    EXPECT_THAT(model.SpellsGameModel.Progress(), Each(Field(&ProgressValue::Level, Gt(0))));
}

TEST_F(ShippedProgress, EveryDayPaysInEveryCycle) {
    DateTime now = DateTime::FromDate(2030, 1, 1);
    // The clock reads the local variable by reference, so adding a day in the loop header moves
    // the game's time as well.
    DateTime::SetClock([&now] { return now; });
    // Three cycles of seven days, counted from 0: day 8 claims index 8 % 7 = 1, as day 1 did.
    for (int day = 0; day < 3 * 7; ++day, now = now + TimeSpan::FromDays(1)) {
        ASSERT_TRUE(IncrementDailyRewardEvent().TryExecute(model)) << day;
        // A claim could succeed and still give nothing, so the model is compared with a copy taken
        // before it. Only the inventory and the spells count; a change to the characters alone
        // would fail.
        const GameModel before = model;
        ASSERT_TRUE(ClaimDailyRewardEvent(day % 7).TryExecute(model)) << day;
        EXPECT_TRUE(model.InventoryGameModel != before.InventoryGameModel ||
                    model.SpellsGameModel != before.SpellsGameModel)
            << day;
    }
}

TEST_F(ShippedProgress, EverySpellCanBeLearnedAndImprovedInBattle) {
    const auto& upgrades = Content::Load<UpgradeSettingsConfig>("upgrades/Settings");
    for (const SpellContainer& entry : settings->spellsMetaSettingsConfig->spells) {
        const SpellAsset& spell = *entry.config->upgradeLine.config;
        // The spell needs a positive sum of weights among the rows for learning and again among
        // those for upgrading, since a row without weight has no chance in a weighted draw.
        for (const auto* rows : {upgrades.spellLearnGenerationConfig, upgrades.spellUpgradeGenerationConfig}) {
            float weight = 0;
            for (const SpellUpgradeRow& row : rows->Rows) {
                // Rows are matched by address, so both sides have to point to the same loaded
                // asset.
                if (row.generationItem.config != &spell) continue;
                weight += row.Weight;
                ExpectStatsOfTheSpell(row.generationItem.statsChanges, spell);
                ExpectText(row.generationItem.localizationId.id + "_shortdesc");
            }
            EXPECT_GT(weight, 0) << spell.Name() << " in " << rows->Name();
        }
        for (const SpellMetaUpgrade& level : entry.config->upgradeLine.upgrades) {
            // The cap of a meta level must not lie below the upgrade interval: a cap of 4 with an
            // interval of 5 would fail.
            EXPECT_GE(level.maxCoreLevel, upgrades.spellProperty.upgradeInterval) << spell.Name();
            ExpectStatsOfTheSpell(level.statsChanges, spell);
        }
        for (const SpellPropertyConfig& property : entry.config->spellPropertyConfigs) {
            // With n upgrades the highest meta level is n, so a property set to unlock later could
            // not be reached.
            EXPECT_LE(property.unlockOnMetaLevel, CountOf(entry.config->upgradeLine.upgrades));
            ExpectStatsOfTheSpell(property.statsChanges, spell);
            // The empty suffix checks the text of the plain id, next to its short description.
            for (const char* suffix : {"", "_shortdesc"}) ExpectText(property.localizationId.id + suffix);
        }
    }
    for (const SquadUpgradeRow& row : upgrades.squadUpgradeGenerationConfig->Rows) {
        // Squad upgrades need a full description on top of the two texts that a spell property
        // has.
        for (const char* suffix : {"", "_shortdesc", "_fulldesc"})
            ExpectText(row.generationItem.localizationId.id + suffix);
    }
}
