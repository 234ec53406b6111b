/*
 * Registers the component on waking and unregisters it on destruction. The camera subscription is
 * kept so that its callback, which captures `this`, can be dropped with the object.
 */
#include "game/legacy_ui/base/layout/CanvasHelper.h"

#include "infrastructure/cameras/CanvasCamera.h"

namespace Generic {

void CanvasHelper::Awake() {
    Corvantis::ServiceLocator<CanvasHelper>::Register(this);
    _cameraArrivals = Infrastructure::CanvasCamera::OnCameraInitialized(
        [this](Engine::Camera& camera) { GetCanvas().SetWorldCamera(camera); });
}

void CanvasHelper::OnDestroy() {
    Corvantis::ServiceLocator<CanvasHelper>::UnRegister(this);
    _cameraArrivals.Dispose();
}

}  // namespace Generic
