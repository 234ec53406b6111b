#pragma once

#include "infrastructure/cameras/CameraRegistry.h"

namespace Infrastructure {

/// Makes the camera on its object known as the one that looks at the world, from its waking to its destruction.
class SceneCamera : public Engine::Component {
public:
    Engine::Handle<Engine::Camera> sceneCamera;
    Engine::Handle<Engine::Transform> cameraTransform;

    /// Null when there is none.
    [[nodiscard]] static SceneCamera* Instance();
    /// See `CameraRegistry`.
    static Subscription OnCameraInitialized(const CameraEvent::Callback& handler);
    static Subscription OnCameraDeInitialized(const CameraEvent::Callback& handler);

    [[nodiscard]] Engine::Camera& GetCamera() const { return *sceneCamera; }
    /// From 0 to 1 across the picture. A point behind the camera is mirrored, so that it still shows the way there.
    [[nodiscard]] Vec2 WorldToViewportPoint(Vec2 groundPosition) const;

protected:
    void Awake() override;
    void OnDestroy() override;

    REFLECT(SceneCamera, (Engine::Component))
};

/// A scene camera on which the interface's camera is stacked. Its events are its own: a plain scene camera raises none.
class MainCamera final : public SceneCamera {
public:
    static Subscription OnCameraInitialized(const CameraEvent::Callback& handler);
    static Subscription OnCameraInitializedLate(const CameraEvent::Callback& handler);
    static Subscription OnCameraDeInitialized(const CameraEvent::Callback& handler);

private:
    void Awake() override;
    void OnDestroy() override;

    REFLECT(MainCamera, (SceneCamera))
};

}  // namespace Infrastructure
