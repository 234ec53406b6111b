/*
 * Provides a small set of settings for resources, spells, characters, rewards and levels, and a
 * game model to go with them. The constructor registers the types and writes the settings into the
 * engine's content, `StartGame` builds rules from them and sets up the first model, and
 * `ChangeModel` replaces the present model with an altered copy. They have to be called in that
 * order, as each needs what the one before has left. `SampleSpell` is the spell that the settings
 * name, and it remembers the entities it spawns.
 */
#include "support/meta_settings/SampleMetaSettings.h"

#include "corvantis/world/DestroyStatePartExt.h"
#include "game/config/meta/BuiltInRules.h"
#include "game/config/meta/RegisterTypes.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/rules/GameModelConfig.h"
#include "runtime/reflection/TypeOf.h"

using namespace Corvantis;
using namespace GameLogic;

namespace {

constexpr std::string_view SETTINGS = R"({"$assets": {
    "Root": {"$type": "GameMetaSettingsConfig", "currentVersion": 1, "resourcesMetaSettingsConfig": "#Resources",
        "spellsMetaSettingsConfig": "#Spells", "playerCharactersMetaSettingsConfig": "#Characters",
        "rewardsMetaSettingsConfig": "#Rewards", "levelSettingsConfig": "#Levels"},

    "Coins": {"$type": "CurrencyConfig", "id": 7},
    "Ore": {"$type": "MaterialConfig", "id": 8},
    "Resources": {"$type": "ResourcesMetaSettingsConfig",
        "resources": [{"config": "#Coins", "defaultCount": 100}, {"config": "#Ore"}],
        "resourceList": {"idToConfig": {"7": "#Coins", "8": "#Ore"}}},

    // Fire is Ann's own and Ice is Bob's. Wind and Rock are owned, Star is locked and Void is hidden.
    "Fire": {"$type": "SampleSpell", "stats": {"elements": {"SpellDamage_Clear": 10}}},
    "Ice": {"$type": "SampleSpell"},
    "Wind": {"$type": "SampleSpell"},
    "FireLine": {"$type": "SpellMetaUpgradeLineConfig", "id": 20,
        "upgradeLine": {"config": "#Fire", "upgrades": [
            {"maxCoreLevel": 5, "statsChanges": {"elements": {"SpellDamage_Clear": 1}}},
            {"maxCoreLevel": 5, "statsChanges": {"elements": {"SpellDamage_Clear": 2}}, "experienceToNextLevel": 9,
             "resourcesToNextLevel": {"resources": [{"config": "#Coins", "costCount": 60}]}}]},
        "spellPropertyConfigs": [
            {"weight": 1, "statsChanges": {"elements": {"SpellDamage_Clear": 1000}}, "tagsChange": {"addTags": ["Hot"]}},
            {"weight": 1, "unlockCondition": {"$type": "TagCheckCondition", "tagsToCheck": ["Hot"]}},
            {"weight": 1},
            {"weight": 1, "unlockOnMetaLevel": 2}]},
    "IceLine": {"$type": "SpellMetaUpgradeLineConfig", "id": 21, "upgradeLine": {"config": "#Ice", "upgrades": [{"maxCoreLevel": 1}]}},
    "WindLine": {"$type": "SpellMetaUpgradeLineConfig", "id": 22, "upgradeLine": {"config": "#Wind", "upgrades": [{}]}},
    "RockLine": {"$type": "SpellMetaUpgradeLineConfig", "id": 23, "upgradeLine": {"config": "#Wind", "upgrades": [{}]}},
    "StarLine": {"$type": "SpellMetaUpgradeLineConfig", "id": 24, "upgradeLine": {"config": "#Wind", "upgrades": [{}]}},
    "VoidLine": {"$type": "SpellMetaUpgradeLineConfig", "id": 25, "upgradeLine": {"config": "#Wind"}},
    "Spells": {"$type": "SpellMetaSettingsConfig",
        "spells": [{"config": "#FireLine", "levelByDefault": 1}, {"config": "#IceLine", "levelByDefault": 1},
                   {"config": "#WindLine", "levelByDefault": 1}, {"config": "#RockLine", "levelByDefault": 1},
                   {"config": "#StarLine"}, {"config": "#VoidLine", "hide": true}],
        "spellList": {"idToConfig": {"20": "#FireLine", "21": "#IceLine", "22": "#WindLine", "23": "#RockLine",
                                     "24": "#StarLine", "25": "#VoidLine"}}},

    // Ann and Bob are the squad of three slots. Cid is owned, Dee is locked and Eve is hidden.
    "Ann": {"$type": "PlayerCharacterConfig", "playerCharacter": {"defaultSpellConfigs": ["#FireLine"],
        "characterConfig": {"statsData": {"values": {"Health": 100, "ColliderScale": 1, "Mass": 1}}}}},
    "Bob": {"$type": "PlayerCharacterConfig", "playerCharacter": {"defaultSpellConfigs": ["#IceLine"],
        "characterConfig": {"statsData": {"values": {"Health": 150, "ColliderScale": 1, "Mass": 1}}}}},
    "Extra": {"$type": "PlayerCharacterConfig"},
    "AnnLine": {"$type": "PlayerCharacterMetaUpgradeLineConfig", "id": 10, "upgradeLine": {"config": "#Ann", "upgrades": [
        {"statsChanges": {"elements": {"Health": 1}}},
        {"statsChanges": {"elements": {"Health": 2}}, "resourcesToNextLevel": {"resources": [{"config": "#Coins", "costCount": 60}]}},
        {"statsChanges": {"elements": {"Health": 4}}, "experienceToNextLevel": 10, "overrideConfig": "#Bob"}]}},
    "BobLine": {"$type": "PlayerCharacterMetaUpgradeLineConfig", "id": 11, "upgradeLine": {"config": "#Bob", "upgrades": [{}]}},
    "CidLine": {"$type": "PlayerCharacterMetaUpgradeLineConfig", "id": 12, "upgradeLine": {"config": "#Extra", "upgrades": [{}]}},
    "DeeLine": {"$type": "PlayerCharacterMetaUpgradeLineConfig", "id": 13, "upgradeLine": {"config": "#Extra"}},
    "EveLine": {"$type": "PlayerCharacterMetaUpgradeLineConfig", "id": 14, "upgradeLine": {"config": "#Extra"}},
    "Characters": {"$type": "PlayerCharactersMetaSettingsConfig", "selectionSlots": ["#AnnLine", "#BobLine", null],
        "characters": [{"config": "#AnnLine", "levelByDefault": 1, "maxSpells": 2},
                       {"config": "#BobLine", "levelByDefault": 1, "maxSpells": 1},
                       {"config": "#CidLine", "levelByDefault": 1}, {"config": "#DeeLine"}, {"config": "#EveLine", "hide": true}],
        "characterList": {"idToConfig": {"10": "#AnnLine", "11": "#BobLine", "12": "#CidLine", "13": "#DeeLine", "14": "#EveLine"}}},

    // The list of reward types lacks Bundle.
    "CoinReward": {"$type": "RewardConfig", "id": 1, "rewardData": {"$type": "ResourceRewardConfig", "resource": "#Coins"}},
    "Bundle": {"$type": "RewardConfig", "id": 2, "rewardData": {"$type": "RewardGroupConfig", "rewards": [
        {"$type": "ResourcesRewardConfig", "resources": [{"resource": "#Ore", "rewardCount": 3}]},
        {"$type": "CharacterUpgradeRewardConfig", "character": "#AnnLine"},
        {"$type": "SpellUpgradeRewardConfig", "spell": "#StarLine"}]}},
    "Rewards": {"$type": "RewardsMetaSettingsConfig", "rewardTypeList": {"idToConfig": {"1": "#CoinReward"}}, "rewardDays": [
        {"rewardPacks": [{"rewards": [{"config": "#CoinReward", "count": 1}, {"config": "#CoinReward", "count": 50, "isOneShot": true},
                                      {"config": "#CoinReward", "count": 2}]}]},
        {"rewardPacks": [{"rewards": [{"config": "#CoinReward", "count": 20}]}]},
        {"rewardPacks": [{"rewards": [{"config": "#CoinReward", "count": 30}]}]}]},

    "First": {"$type": "LevelConfig", "id": 1, "levelData": {"winRewards": [{"config": "#CoinReward", "count": 5}],
        "firstWinRewards": [{"config": "#Bundle"}, {"config": "#CoinReward", "count": 25}]}},
    "Second": {"$type": "LevelConfig", "id": 2, "levelData": {"nextLevelStep": "#SecondStep"}},
    "SecondStep": {"$type": "LevelConfig", "id": 3, "levelData": {"winRewards": [{"config": "#CoinReward", "count": 9}]}},
    "Levels": {"$type": "LevelSettingsConfig", "levelConfigs": ["#First", "#Second"],
        "refreshSpellsCostList": [{"resources": [{"config": "#Coins", "costCount": 10}]}],
        "reviveCostList": [{"resources": [{"config": "#Coins", "costCount": 20}]}],
        "levelList": {"idToConfig": {"1": "#First", "2": "#Second", "3": "#SecondStep"}}}
}})";

}  // namespace

Entity SampleSpell::Spawn(Entity root) const {
    // Recorded before anything is added to it, so the list has the entity even if a later step
    // throws. The list grows with each spawn and is not emptied here. `spell` is a copy, and so
    // does not depend on where the list keeps its elements.
    const Entity spell = spawned.emplace_back(Entity::Create());
    const StatsContext context;
    // The stats come from the config: Fire has 10 for `SpellDamage_Clear`, while Ice and Wind give
    // none in the settings. The same context then serves to reflect the spell against its root, so
    // this call has to come first.
    stats.AddOrCreate(spell, context);
    context.Reflect(spell, root);
    // Ties the spell to the entity it was spawned for, so a test must pass the root that it means
    // to destroy.
    DestroyStatePartExt::AddKillParent(spell, root);
    return spell;
}

// The engine is used only during this call and no reference is kept. The files lie in a temporary
// folder that the harness owns, however, so it must outlive the use of these settings.
SampleMetaSettings::SampleMetaSettings(EngineHarness& engine) {
    // Both registrations come before the settings are written, so no load can meet a `$type` that
    // is still unknown. The second adds `SampleSpell`, which Fire, Ice and Wind use.
    GameMeta::RegisterMetaConfigTypes();
    TypeModule("Testing").Add<SampleSpell>("Testing");
    engine.WriteContent("sample/Meta.json", SETTINGS);
    // The shipped rules would not fit these settings: `StartGame` makes their own.
    engine.WriteContent("resources/game_config.raw.json", "");
}

void SampleMetaSettings::StartGame() const {
    // The settings are initialized before the rules are built from them, and the rules before they
    // create a model. Neither step can move up, as each works on the result of the one above.
    Root().Initialize();
    const auto rules = GameMeta::BuiltInRules::Build(Root());
    rules->Initialize();
    // The created model is moved into shared ownership and handed to the handler, from which
    // `ChangeModel` later takes it. The rules themselves are let go when this method returns.
    GameMeta::GameModelHandler::SetupModel(std::make_shared<Ostrevan::GameModel>(rules->Create()));
}

void SampleMetaSettings::ChangeModel(const std::function<void(Ostrevan::GameModel&)>& change) {
    // Works on a copy, so the handler's model stays as it was while `change` runs. If `change`
    // throws, the copy is dropped and the old model remains in use.
    const auto model = std::make_shared<Ostrevan::GameModel>(GameMeta::GameModelHandler::RequireGameModel());
    change(*model);
    // Goes through the same setup as the first model, once for a call: several edits in one
    // `change` take effect together, while two calls set up two models. A reference to the earlier
    // model does not show the change, so fetch the model again afterwards.
    GameMeta::GameModelHandler::SetupModel(model);
}
