/*
 * Turns the meta settings into the rules model and its text, and compares two such models. `Build`
 * makes one sub-rule for each area, stamps it with its version from the settings and checks the
 * whole before handing it out. On the way it writes into the settings: resources, spells and
 * characters get their new indexes, which is why the order of the builders matters.
 * `StaleVersions` then compares a fresh model with the one it is to replace.
 */
#include "game/config/meta/BuiltInRules.h"

#include "corvantis/json/JsonExt.h"
#include "game/config/levels/LevelConfig.h"
#include "game/config/meta/LevelSettingsConfig.h"
#include "game/config/meta/PlayerCharactersMetaSettingsConfig.h"
#include "game/config/meta/ResourcesMetaSettingsConfig.h"
#include "game/config/meta/RewardsMetaSettingsConfig.h"
#include "game/config/meta/SpellMetaSettingsConfig.h"
#include "interop/rules/GameModelConfig.h"
#include "interop/rules/RulesCheck.h"

using namespace Corvantis;
using namespace Ostrevan;

namespace GameMeta::BuiltInRules {
namespace {

// Keeps order and length, so the record at place i comes from entry i. `std::invoke` lets
// `convert` be a member function, a free function or a lambda, and its return type decides the
// type of the records.
template <class Entry, class Convert>
auto ConvertAll(const std::vector<Entry>& entries, Convert convert) {
    std::vector<std::invoke_result_t<Convert, const Entry&>> records;
    for (const Entry& entry : entries) records.push_back(std::invoke(convert, entry));
    return records;
}

template <class SubRule>
std::shared_ptr<SubRule> Versioned(int version) {
    auto rule = std::make_shared<SubRule>();
    rule->version = version;
    return rule;
}

auto BuildInventory(const ResourcesMetaSettingsConfig& settings, int version) {
    const auto rule = Versioned<InventoryModelConfig>(version);
    rule->resources = ConvertAll(settings.resources, &ResourceContainer::CreateResourceModelConfig);
    // Has to follow the line above: an asset's index is its place among the records, so they must
    // be there first.
    settings.SetupIndexes(*rule);
    return rule;
}

auto BuildSpells(const SpellMetaSettingsConfig& settings, int version) {
    const auto rule = Versioned<SpellsModelConfig>(version);
    rule->progressLine.progressValueConfigs = ConvertAll(settings.spells, &SpellContainer::CreateSpellValueConfig);
    settings.SetupIndexes(*rule);
    return rule;
}

auto BuildCharacters(const PlayerCharactersMetaSettingsConfig& settings, int version) {
    const auto rule = Versioned<CharactersModelConfig>(version);
    rule->progressLine.progressValueConfigs =
        ConvertAll(settings.characters, &CharacterContainer::CreateCharacterValueConfig);
    settings.SetupIndexes(*rule);
    // Reads the indexes that `SetupIndexes` has just written; done earlier, it would store those
    // of a previous build. An empty slot stays in the list as `NO_INDEX`, so the slots after it
    // keep their places.
    rule->selectionConfig.selectionIndexes =
        ConvertAll(settings.selectionSlots, [](const auto* line) { return line ? line->characterIndex : NO_INDEX; });
    return rule;
}

auto BuildRewards(const RewardsMetaSettingsConfig& settings, int version) {
    const auto rule = Versioned<RewardsModelConfig>(version);
    rule->rewardDays = ConvertAll(settings.rewardDays, &RewardDayContainer::CreateRewardDayConfig);
    return rule;
}

/// The rules know a level by its first step, and its last step holds the rewards.
LocationLevelConfig BuildLevel(const GameLogic::LevelConfig* firstStep) {
    // Follows the chain until a step has no successor, so the chain must end. For steps A, B and C
    // the record gets the id of A and the rewards of C; a level of one step is its own last step.
    const GameLogic::LevelConfigData* lastStep = &Require(firstStep, "level").levelData;
    while (lastStep->nextLevelStep) lastStep = &lastStep->nextLevelStep->levelData;
    return {.levelId = firstStep->id,
            .winRewards = ConvertAll(lastStep->winRewards, &RewardContainer::CreateReward),
            .firstWinRewards = ConvertAll(lastStep->firstWinRewards, &RewardContainer::CreateReward)};
}

auto BuildLevels(const LevelSettingsConfig& settings, int version) {
    const auto rule = Versioned<LocationLevelsModelConfig>(version);
    rule->locationLevels = ConvertAll(settings.levelConfigs, &BuildLevel);
    rule->passedLevelsCount = settings.passedLevelsCount;
    rule->loseLevelPenalty = settings.loseLevelPenalty;
    // One entry for each purchase in a run, in order: the first holds the costs of the first
    // refresh, and the length is the limit. The revives below work alike.
    rule->refreshSpellsCosts = ConvertAll(settings.refreshSpellsCostList, &ResourceCostList::GetCosts);
    rule->reviveCharacterCosts = ConvertAll(settings.reviveCostList, &ResourceCostList::GetCosts);
    return rule;
}

// Compares the written form, so a change counts only if it shows in the JSON. Neither pointer may
// be null.
template <class SubRule>
bool Differs(const std::shared_ptr<const SubRule>& old, const std::shared_ptr<const SubRule>& fresh) {
    return JsonExt::ToJson(*old, SerializationType::Auto) != JsonExt::ToJson(*fresh, SerializationType::Auto);
}

}  // namespace

std::shared_ptr<GameModelConfig> Build(const GameMetaSettingsConfig& settings) {
    const RuleVersions& versions = settings.ruleVersions;
    const auto rules = std::make_shared<GameModelConfig>();
    // Each of these embeds the indexes that those before it have set.
    rules->inventoryConfig = BuildInventory(Require(settings.resourcesMetaSettingsConfig), versions.inventory);
    rules->spellsConfig = BuildSpells(Require(settings.spellsMetaSettingsConfig), versions.spells);
    rules->charactersConfig =
        BuildCharacters(Require(settings.playerCharactersMetaSettingsConfig), versions.characters);
    rules->rewardsModelConfig = BuildRewards(Require(settings.rewardsMetaSettingsConfig), versions.rewards);
    rules->locationLevelsConfig = BuildLevels(Require(settings.levelSettingsConfig), versions.levels);
    // The settings hold nothing for this part but its version.
    rules->statisticModelConfig = Versioned<StatisticModelConfig>(versions.statistic);
    rules->version = settings.currentVersion;
    // First the rules are checked by themselves, then against the assets. The second check is also
    // the one that `Initialize` runs on the text, so a misfit stops the build here instead of
    // costing the game its built-in rules.
    Ostrevan::RulesCheck::Check(*rules);
    settings.CheckRules(*rules);
    return rules;
}

std::string ToText(const GameModelConfig& rules) {
    return JsonExt::ToJson(rules, SerializationType::AutoIndented) + '\n';
}

std::vector<std::string> StaleVersions(const GameModelConfig& old, const GameModelConfig& fresh) {
    std::vector<std::string> stale;
    const auto check = [&](const char* name, auto member, bool mustRise = false) {
        const bool isChanged = mustRise || Differs(old.*member, fresh.*member);
        // A changed part must have a higher version than before: going from 3 to 3 or from 3 to 2
        // is reported, from 3 to 4 is not. An unchanged part may keep its version.
        if (isChanged && (fresh.*member)->version <= (old.*member)->version) stale.emplace_back(name);
    };
    check("levels", &GameModelConfig::locationLevelsConfig);
    check("inventory", &GameModelConfig::inventoryConfig);
    check("characters", &GameModelConfig::charactersConfig);
    // Spells count as changed whenever the characters are, even if their own text is the same. If
    // characters go from version 2 to 3 and spells stay at 2, "spells" is reported.
    check("spells", &GameModelConfig::spellsConfig, Differs(old.charactersConfig, fresh.charactersConfig));
    check("rewards", &GameModelConfig::rewardsModelConfig);
    return stale;
}

}  // namespace GameMeta::BuiltInRules
