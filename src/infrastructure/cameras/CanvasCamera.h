#pragma once

#include "infrastructure/cameras/CameraRegistry.h"

namespace Engine {
class AudioListener;
}

namespace Infrastructure {

/// Makes the camera on its object known as the interface's. It draws over the main camera while there is one and by
/// itself otherwise, and its listener, if it has one, hears only while no camera looks at the world.
class CanvasCamera final : public Engine::Component {
public:
    Engine::Handle<Engine::Camera> canvasCamera;
    Engine::Handle<Engine::Transform> cameraTransform;

    /// See `CameraRegistry`.
    static Subscription OnCameraInitialized(const CameraEvent::Callback& handler);
    static Subscription OnCameraInitializedLate(const CameraEvent::Callback& handler);
    static Subscription OnCameraDeInitialized(const CameraEvent::Callback& handler);

    [[nodiscard]] Engine::Camera& GetCamera() const { return *canvasCamera; }

private:
    void Awake() override;
    void OnDestroy() override;

    void StackOn(Engine::Camera& mainCamera);
    void StackOff(Engine::Camera& mainCamera);
    void UpdateListener(Engine::Camera& changed);

    Engine::Handle<Engine::AudioListener> _audioListener;
    Subscriptions _subscriptions;

    REFLECT(CanvasCamera, (Engine::Component))
};

}  // namespace Infrastructure
