#pragma once

#include <compare>
#include <vector>

#include "corvantis/world/Entity.h"
#include "engine/scene/Asset.h"
#include "game/battle/display/ViewTemplate.h"
#include "runtime/core/Math.h"

namespace GameLogic {

/// Where the camera stands, relative to the entity that follows the squad.
struct CameraSettings {
    Vec3 offset;
    Quat rotation;

    /// `progress` is clamped to between 0 and 1.
    [[nodiscard]] CameraSettings Lerp(const CameraSettings& target, float progress) const;

    REFLECT(CameraSettings, (), offset, rotation)
};

struct CameraSettingsChange {
    /// The player level from which it applies.
    int level = 0;
    CameraSettings newCameraSettings{.offset = {0, 24.1f, -18.6f}, .rotation = FromEuler({58, 0, 0})};

    [[nodiscard]] std::strong_ordering CompareTo(const CameraSettingsChange& other) const {
        return level <=> other.level;
    }

    REFLECT(CameraSettingsChange, (), level, newCameraSettings)
};

struct CameraConfig final : Engine::Asset {
    ViewTemplate view;
    CameraSettings defaultCameraSettings;
    std::vector<CameraSettingsChange> cameraSettingsChanges;
    CameraSettings showCaseCameraSettings;
    std::vector<CameraSettingsChange> showCaseCameraSettingsChanges;

    /// Makes the entity the camera, at the origin.
    void Apply(Corvantis::Entity entity) const;

    /// Those of the last change that the player has reached, or else the base ones.
    [[nodiscard]] const CameraSettings& SettingsFor(int playerLevel, bool isShowCaseMode) const;

    /// Sorts the changes by level.
    void OnAfterDeserialize();

    REFLECT(CameraConfig, (Engine::Asset), view, defaultCameraSettings, cameraSettingsChanges, showCaseCameraSettings,
            showCaseCameraSettingsChanges)
};

}  // namespace GameLogic
