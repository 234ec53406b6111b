/*
 * Announces world cameras through the service locator and the events of `CameraRegistry`. A main
 * camera goes through this twice, first as a scene camera and then under its own type, both on
 * waking and on destruction.
 */
#include "infrastructure/cameras/SceneCamera.h"

using namespace Corvantis;
using namespace Engine;

namespace Infrastructure {

SceneCamera* SceneCamera::Instance() {
    return ServiceLocator<SceneCamera>::Instance();
}

Subscription SceneCamera::OnCameraInitialized(const CameraEvent::Callback& handler) {
    return CameraRegistry<SceneCamera>::OnInitialized(handler);
}

Subscription SceneCamera::OnCameraDeInitialized(const CameraEvent::Callback& handler) {
    return CameraRegistry<SceneCamera>::OnDeInitialized(handler);
}

Vec2 SceneCamera::WorldToViewportPoint(Vec2 groundPosition) const {
    // The ground is the plane at height 0, so (3, 5) on it becomes (3, 0, 5) in the world.
    const Vec3 point = GetCamera().WorldToViewportPoint({groundPosition.x, 0, groundPosition.y});
    // A negative depth means behind the camera. Both coordinates are then flipped about the
    // centre: (0.2, 0.7) becomes (0.8, 0.3).
    return point.z < 0 ? 1.f - Vec2(point) : Vec2(point);
}

void SceneCamera::Awake() {
    cameraTransform = GetTransform();
    sceneCamera = Require(GetComponent<Camera>(), "camera of a scene camera");
    ServiceLocator<SceneCamera>::Register(this);
    CameraRegistry<SceneCamera>::RaiseInitialized(GetCamera());
}

void SceneCamera::OnDestroy() {
    // Unregistered before the event, so that handlers which ask the locator, as `CanvasCamera`
    // does, no longer count this camera.
    ServiceLocator<SceneCamera>::UnRegister(this);
    CameraRegistry<SceneCamera>::RaiseDeInitialized(GetCamera());
}

Subscription MainCamera::OnCameraInitialized(const CameraEvent::Callback& handler) {
    return CameraRegistry<MainCamera>::OnInitialized(handler);
}

Subscription MainCamera::OnCameraInitializedLate(const CameraEvent::Callback& handler) {
    return CameraRegistry<MainCamera>::OnInitializedLate(handler);
}

Subscription MainCamera::OnCameraDeInitialized(const CameraEvent::Callback& handler) {
    return CameraRegistry<MainCamera>::OnDeInitialized(handler);
}

void MainCamera::Awake() {
    // Goes first because it fills `sceneCamera`, which `GetCamera` below dereferences. Handlers of
    // the scene event run before this camera is registered as the main one.
    SceneCamera::Awake();
    ServiceLocator<MainCamera>::Register(this);
    CameraRegistry<MainCamera>::RaiseInitialized(GetCamera());
}

void MainCamera::OnDestroy() {
    SceneCamera::OnDestroy();
    ServiceLocator<MainCamera>::UnRegister(this);
    CameraRegistry<MainCamera>::RaiseDeInitialized(GetCamera());
}

}  // namespace Infrastructure
