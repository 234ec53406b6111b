/*
 * Makes the types of the battle-wide settings known to reflection, after those of the tags,
 * physics, stat info and upgrade modules that they refer to. It also holds the single
 * instantiation of the root settings' type description.
 */
#include "game/config/settings/RegisterTypes.h"

#include "engine/render/draw2d/Sprite.h"
#include "game/battle/physics/PhysicsMaterialConfig.h"
#include "game/battle/physics/RegisterTypes.h"
#include "game/battle/stat_info/RegisterTypes.h"
#include "game/config/settings/CameraConfig.h"
#include "game/config/settings/GameSettingsConfig.h"
#include "game/config/settings/InteractionSettingsConfig.h"
#include "game/config/settings/PlayerSettingsConfig.h"
#include "game/config/settings/StatsInfoSettingsConfig.h"
#include "game/config/settings/ViewConfig.h"
#include "game/config/upgrades/RegisterTypes.h"
#include "game/config/upgrades/UpgradeGenerationConfig.h"
#include "game/config/upgrades/UpgradeSettingsConfig.h"
#include "generic/tags/RegisterTypes.h"
#include "generic/tags/TagsSettings.h"
#include "runtime/reflection/TypeOf.h"

namespace GameLogic {

void RegisterGameSettingsTypes() {
    Generic::RegisterTagsTypes();
    RegisterBattlePhysicsTypes();
    RegisterStatInfoTypes();
    // RegisterMetaConfigTypes calls this too, so a program that runs both registrations reaches it
    // twice.
    RegisterUpgradeConfigTypes();
    TypeModule("Game")
        .Add<GameSettingsConfig, CameraConfig, ViewConfig, InteractionSettingsConfig, StatsInfoSettingsConfig>(
            "GameLogic.Configs")
        .Add<PlayerSettingsConfig>("GameLogic.Configs.PlayerConfigs");
}

}  // namespace GameLogic

// The header declares this extern, so files that include it rely on this one definition to link.
// The full type must be included above.
template const TypeInfo& Runtime::TypeOf<GameLogic::GameSettingsConfig>();
