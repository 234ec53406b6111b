/*
 * Fills a small set of game rules with fixed values and packs copies of it into a config. The
 * constructor sets the sub-rules, a caller may then edit them, and Build stamps each copy with one
 * version. A config that is already built does not follow later edits of the sub-rules.
 */
#include "support/rules/SampleRules.h"

#include "interop/events/InventoryEvents.h"
#include "interop/events/RegisterTypes.h"

using namespace Ostrevan;

namespace {

ComplexResourceCost Price(int coins) {
    return {{{SampleRules::COINS, coins}}};
}

// Takes the rule by value, so the version is written to a copy and the caller's sub-rule keeps its
// own.
template <class SubRule>
std::shared_ptr<const SubRule> Stamped(SubRule rule, int version) {
    rule.version = version;
    return std::make_shared<SubRule>(std::move(rule));
}

}  // namespace

SampleRules::SampleRules() {
    RegisterInteropTypes();
    inventory.resources = {{.gameConfigId = COINS.gameConfigId, .defaultCount = 100},
                           {.gameConfigId = TOKENS.gameConfigId, .hide = true}};

    levels.locationLevels = {{1, {Coins(5)}, {Coins(50)}}, {2, {Coins(6)}, {Coins(60)}}};
    levels.loseLevelPenalty = 0.7f;
    levels.refreshSpellsCosts = {Price(10)};
    levels.reviveCharacterCosts = {Price(20), Price(40)};

    // The third slot of the squad is left empty.
    characters.selectionConfig.selectionIndexes = {0, 1, NO_INDEX};
    for (int i = 0; i < 3; ++i) {
        CharacterValueConfig& character = characters.progressLine.progressValueConfigs.emplace_back();
        character.gameConfigId = 10 + i;
        character.maxSpells = 2;
        // All three levels are alike except for nothing but their place: each asks 10 experience
        // and 30 coins. Character 1 has the id 11 and lists index 1, the spell with id 21.
        character.levelUpConfigs.assign(3, {{{10, Price(30)}}, {i}});
    }
    for (int i = 0; i < 6; ++i) {
        SpellValueConfig& spell = spells.progressLine.progressValueConfigs.emplace_back();
        spell.gameConfigId = 20 + i;
        // Gives level 1 to spells 3 and 4, and 0 to the others.
        spell.levelByDefault = i == 3 || i == 4;
        spell.levelUpConfigs.assign(3, {{0, Price(30)}});
    }

    // The first day has one entry, with a regular and a one-shot reward; the second has two
    // entries with regular rewards alone.
    rewards.rewardDays = {{{{.regularRewardIds = {Coins(1)}, .oneShotRewardIds = {Coins(1000)}}}},
                          {{{.regularRewardIds = {Coins(2)}}, {.regularRewardIds = {Coins(3)}}}}};
}

Reward SampleRules::Coins(int count) {
    return {1, std::make_shared<ChangeResourceEvent>(COINS, count, EventPriority::Passive)};
}

std::shared_ptr<GameModelConfig> SampleRules::Build(int version) const {
    const auto config = std::make_shared<GameModelConfig>();
    config->locationLevelsConfig = Stamped(levels, version);
    config->inventoryConfig = Stamped(inventory, version);
    config->charactersConfig = Stamped(characters, version);
    config->spellsConfig = Stamped(spells, version);
    config->rewardsModelConfig = Stamped(rewards, version);
    // The statistics have no member to edit, so their defaults are used.
    config->statisticModelConfig = Stamped(StatisticModelConfig(), version);
    config->version = version;
    return config;
}
