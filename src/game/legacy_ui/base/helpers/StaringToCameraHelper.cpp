/*
 * Gives the object the scene camera's own forward direction, rather than aiming it at the camera's
 * position.
 */
#include "game/legacy_ui/base/helpers/StaringToCameraHelper.h"

#include "engine/scene/Transform.h"
#include "infrastructure/cameras/SceneCamera.h"

namespace Generic {

void StaringToCameraHelper::FaceCamera() const {
    // Without a scene camera the object keeps its present rotation.
    const auto* camera = Infrastructure::SceneCamera::Instance();
    if (camera) GetTransform().SetForward(camera->cameraTransform->Forward());
}

}  // namespace Generic
