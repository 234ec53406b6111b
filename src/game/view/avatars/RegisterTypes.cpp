/*
 * Registers the texture camera and the showcase image with reflection, after the engine's effect
 * types and the camera types.
 */
#include "game/view/avatars/RegisterTypes.h"

#include "engine/render/effects/RegisterTypes.h"
#include "game/view/avatars/ShowCaseImage.h"
#include "game/view/avatars/TextureCamera.h"
#include "infrastructure/cameras/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameLogic {

void RegisterAvatarTypes() {
    Engine::RegisterEffectsTypes();
    Infrastructure::RegisterCameraTypes();
    TypeModule("Game").Add<TextureCamera, ShowCaseImage>("GameLogic.View");
}

}  // namespace GameLogic
