/*
 * Makes the types of the meta settings known to reflection. The modules whose types these settings
 * build on are registered first, then the settings themselves, grouped under dotted names. The
 * file also holds the single instantiation of the root settings' type description.
 */
#include "game/config/meta/RegisterTypes.h"

#include "game/config/levels/LevelAssets.h"
#include "game/config/levels/RegisterTypes.h"
#include "game/config/meta/GameMetaSettingsConfig.h"
#include "game/config/meta/LevelSettingsConfig.h"
#include "game/config/meta/PlayerCharactersMetaSettingsConfig.h"
#include "game/config/meta/ResourcesMetaSettingsConfig.h"
#include "game/config/meta/RewardData.h"
#include "game/config/meta/RewardsMetaSettingsConfig.h"
#include "game/config/meta/SpellMetaSettingsConfig.h"
#include "game/config/upgrades/RegisterTypes.h"
#include "interop/events/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameMeta {

void RegisterMetaConfigTypes() {
    Ostrevan::RegisterInteropTypes();
    GameLogic::RegisterLevelTypes();
    GameLogic::RegisterUpgradeConfigTypes();
    // ResourceConfig is abstract, so its two concrete kinds are listed instead. The reward kinds
    // are listed one by one because a RewardGroupConfig holds its members through a pointer to
    // their base.
    TypeModule("Game")
        .Add<GameMetaSettingsConfig, LevelSettingsConfig>("GameMeta.Configs")
        .Add<ResourcesMetaSettingsConfig, CurrencyConfig, MaterialConfig>("GameMeta.Configs.ResourceConfigs")
        .Add<SpellMetaSettingsConfig, SpellMetaUpgradeLineConfig>("GameMeta.Configs.SpellConfigs")
        .Add<PlayerCharactersMetaSettingsConfig, PlayerCharacterMetaUpgradeLineConfig, PlayerCharacterConfig>(
            "GameMeta.Configs.CharacterConfigs")
        .Add<RewardsMetaSettingsConfig, ResourceRewardConfig, ResourcesRewardConfig, CharacterUpgradeRewardConfig,
             SpellUpgradeRewardConfig, RewardGroupConfig>("GameMeta.Configs.RewardConfigs");
}

}  // namespace GameMeta

// Pairs with the extern declaration in the header, which keeps other files from instantiating
// this; without it they would not link.
template const TypeInfo& Runtime::TypeOf<GameMeta::GameMetaSettingsConfig>();
