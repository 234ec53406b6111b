#include "infrastructure/cameras/RegisterTypes.h"

#include "engine/audio/RegisterTypes.h"
#include "engine/render/scene/RegisterTypes.h"
#include "infrastructure/cameras/CameraEntry.h"
#include "infrastructure/cameras/CanvasCamera.h"
#include "infrastructure/cameras/SceneCamera.h"
#include "infrastructure/content/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

// Registers the camera components and the camera settings asset under "Infrastructure.Cameras".
// The audio types are needed as well, as a canvas camera looks for an `AudioListener` on its
// object.
void RegisterCameraTypes() {
    Engine::RegisterAudioTypes();
    Engine::RegisterRenderSceneTypes();
    RegisterContentTypes();
    TypeModule("Infrastructure").Add<CameraEntryAsset, SceneCamera, MainCamera, CanvasCamera>("Infrastructure.Cameras");
}

}  // namespace Infrastructure
