#pragma once

#include "engine/scene/Asset.h"

namespace Generic {
struct TagsSettings;
}

namespace GameLogic {

struct CameraConfig;
struct InteractionSettingsConfig;
struct PhysicsMaterialConfig;
struct PlayerSettingsConfig;
struct StatInfoConfig;
struct UpgradeSettingsConfig;
struct ViewConfig;

/// The root of the settings that hold for every battle.
struct GameSettingsConfig final : Engine::Asset {
    const PhysicsMaterialConfig* physicsMaterialConfig = nullptr;
    const UpgradeSettingsConfig* upgradeSettingsConfig = nullptr;
    const PlayerSettingsConfig* playerSettingsConfig = nullptr;
    const CameraConfig* cameraConfig = nullptr;
    const ViewConfig* viewConfig = nullptr;
    const InteractionSettingsConfig* interactionSettingsConfig = nullptr;
    const StatInfoConfig* statsInfoConfig = nullptr;
    const Generic::TagsSettings* tagsSettings = nullptr;

    /// Registers itself and each of its parts as a service. No battle can start before.
    void Initialize() const;
    void DeInitialize() const;

    REFLECT(GameSettingsConfig, (Engine::Asset), physicsMaterialConfig, upgradeSettingsConfig, playerSettingsConfig,
            cameraConfig, viewConfig, interactionSettingsConfig, statsInfoConfig, tagsSettings)
};

}  // namespace GameLogic
