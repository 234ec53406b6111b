/*
 * Sets up the camera entity, picks the camera settings that fit the player's level and mode, and
 * blends between two settings. The choice relies on the lists of changes being sorted, which
 * happens after loading.
 */
#include "game/config/settings/CameraConfig.h"

#include <algorithm>

#include "game/battle/display/ViewExt.h"
#include "game/battle/physics/PhysicsStatePartExt.h"

namespace GameLogic {

CameraSettings CameraSettings::Lerp(const CameraSettings& target, float progress) const {
    // A rotation and its negative are the same; the nearer of the two gives the short way round.
    const Quat nearTarget = glm::dot(rotation, target.rotation) < 0 ? -target.rotation : target.rotation;
    // A straight blend of two rotations is shorter than 1: halfway between two with a dot product
    // of 0 it is about 0.71. Normalizing makes it a rotation again.
    return {Runtime::Lerp(offset, target.offset, progress),
            glm::normalize(Runtime::Lerp(rotation, nearTarget, progress))};
}

void CameraConfig::Apply(Entity entity) const {
    ViewExt::SetupView(entity, view);
    PhysicsStatePartExt::SetPositionAndRotation(entity, {}, 0);
    PhysicsStatePartExt::SetScale(entity, {1, 1});
}

const CameraSettings& CameraConfig::SettingsFor(int playerLevel, bool isShowCaseMode) const {
    const CameraSettings* settings = isShowCaseMode ? &showCaseCameraSettings : &defaultCameraSettings;
    for (const CameraSettingsChange& change : isShowCaseMode ? showCaseCameraSettingsChanges : cameraSettingsChanges) {
        // With changes at levels 5 and 10, level 7 takes the first and stops at the second; level
        // 3 keeps the base settings.
        if (change.level > playerLevel) break;
        settings = &change.newCameraSettings;
    }
    return *settings;
}

void CameraConfig::OnAfterDeserialize() {
    std::ranges::sort(cameraSettingsChanges, {}, &CameraSettingsChange::level);
    std::ranges::sort(showCaseCameraSettingsChanges, {}, &CameraSettingsChange::level);
}

}  // namespace GameLogic
