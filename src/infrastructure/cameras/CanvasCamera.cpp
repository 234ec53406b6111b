/*
 * Keeps the interface's camera in step with the cameras that look at the world. Waking registers
 * it and subscribes it to their coming and going; the handlers then move it on or off the main
 * camera's stack and switch its listener. Destruction undoes this by hand, since dropping a
 * subscription calls no handler.
 */
#include "infrastructure/cameras/CanvasCamera.h"

#include "engine/audio/AudioListener.h"
#include "infrastructure/cameras/SceneCamera.h"

using namespace Corvantis;
using namespace Engine;

namespace Infrastructure {

Subscription CanvasCamera::OnCameraInitialized(const CameraEvent::Callback& handler) {
    return CameraRegistry<CanvasCamera>::OnInitialized(handler);
}

Subscription CanvasCamera::OnCameraInitializedLate(const CameraEvent::Callback& handler) {
    return CameraRegistry<CanvasCamera>::OnInitializedLate(handler);
}

Subscription CanvasCamera::OnCameraDeInitialized(const CameraEvent::Callback& handler) {
    return CameraRegistry<CanvasCamera>::OnDeInitialized(handler);
}

void CanvasCamera::Awake() {
    cameraTransform = GetTransform();
    canvasCamera = Require(GetComponent<Camera>(), "camera of a canvas camera");
    _audioListener = GetComponent<AudioListener>();
    ServiceLocator<CanvasCamera>::Register(this);
    // Set before subscribing: if a main camera is already there, the first subscription calls
    // `StackOn` at once and turns this into `Overlay`.
    canvasCamera->renderType = CameraRenderType::Base;

    const CameraEvent::Callback updateListener(this, &CanvasCamera::UpdateListener);
    _subscriptions += MainCamera::OnCameraInitialized({this, &CanvasCamera::StackOn});
    _subscriptions += MainCamera::OnCameraDeInitialized({this, &CanvasCamera::StackOff});
    _subscriptions += MainCamera::OnCameraInitialized(updateListener);
    _subscriptions += MainCamera::OnCameraDeInitialized(updateListener);
    _subscriptions += SceneCamera::OnCameraInitialized(updateListener);
    _subscriptions += SceneCamera::OnCameraDeInitialized(updateListener);
    CameraRegistry<CanvasCamera>::RaiseInitialized(GetCamera());
}

void CanvasCamera::OnDestroy() {
    // Without this the main camera would keep a handle to the destroyed camera in its stack.
    if (const auto* main = ServiceLocator<MainCamera>::Instance()) std::erase(main->GetCamera().stack, canvasCamera);
    _subscriptions.Clear();
    CameraRegistry<CanvasCamera>::RaiseDeInitialized(GetCamera());
    ServiceLocator<CanvasCamera>::UnRegister(this);
}

void CanvasCamera::StackOn(Camera& mainCamera) {
    canvasCamera->renderType = CameraRenderType::Overlay;
    mainCamera.stack.push_back(canvasCamera);
}

void CanvasCamera::StackOff(Camera& mainCamera) {
    std::erase(mainCamera.stack, canvasCamera);
    // A main camera unregisters before it raises this event, so a registered one found here is
    // another, and the camera stays an overlay.
    if (canvasCamera && !ServiceLocator<MainCamera>::HasInstance()) canvasCamera->renderType = CameraRenderType::Base;
}

void CanvasCamera::UpdateListener(Camera&) {
    // Asks for the present state instead of counting events. When a main camera goes, the scene
    // event comes first, while it is still registered as main, so the listener stays off; the main
    // event that follows finds neither and turns it on.
    const bool isWorldSeen = ServiceLocator<MainCamera>::HasInstance() || ServiceLocator<SceneCamera>::HasInstance();
    if (_audioListener) _audioListener->SetEnabled(!isWorldSeen);
}

}  // namespace Infrastructure
