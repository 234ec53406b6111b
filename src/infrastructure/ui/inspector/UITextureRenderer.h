#pragma once

#include <memory>

#include "infrastructure/cameras/CameraEntry.h"

namespace Infrastructure {

struct RenderTextureArgs {
    /// Of each side, in pixels.
    int size = 512;
    /// Bits of the depth buffer.
    int depth = 24;
    Engine::RenderTextureFormat format = Engine::RenderTextureFormat::Argb32;
};

struct UITextureRendererArgs {
    /// Keep it out of the other cameras' culling masks.
    static constexpr const char* DEFAULT_LAYER_NAME = "UI_Avatar";

    RenderTextureArgs renderTexture;
    CameraEntry camera;
    /// Given to the object that is shown.
    int layer = 0;

    [[nodiscard]] static int DefaultLayer() { return Engine::Layers::NameToLayer(DEFAULT_LAYER_NAME); }
    /// The inspection camera's entry, made to see that layer. Throws when content has no such entry.
    [[nodiscard]] static UITextureRendererArgs GetDefault(int layer = DefaultLayer());
};

/// Draws an object into a texture. It takes a pooled camera on first use and keeps it until it is disposed.
class UITextureRenderer {
public:
    static constexpr const char* FOCUS_NAME = "Focus Point";

    explicit UITextureRenderer(const UITextureRendererArgs& args = UITextureRendererArgs::GetDefault()) : _args(args) {}
    UITextureRenderer(const UITextureRenderer&) = delete;
    UITextureRenderer& operator=(const UITextureRenderer&) = delete;

    [[nodiscard]] Engine::Camera& GetCamera();
    /// A child of the camera, at first five units ahead of it.
    [[nodiscard]] Engine::Transform& FocusPoint();
    /// Hangs the object on the focus point and puts it on the layer. It keeps its rotation and its size in the world.
    void FocusTo(Engine::SceneObject& object);

    /// Starts drawing, into the texture that it returns.
    std::shared_ptr<Engine::RenderTexture> Show();
    void Hide();
    /// Frees the texture.
    void Release();
    /// Gives back the camera too, and destroys the focus point with all that hangs on it.
    void Dispose();

private:
    UITextureRendererArgs _args;
    Engine::Handle<Engine::Camera> _camera;
    std::shared_ptr<Engine::RenderTexture> _texture;
    Engine::Handle<Engine::SceneObject> _focusPoint;
};

}  // namespace Infrastructure
