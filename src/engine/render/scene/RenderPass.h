#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/NameId.h"
#include "runtime/core/Enum.h"
#include "runtime/core/Math.h"

namespace Engine {

class Camera;
class DrawList;
class Material;
class RenderTexture;

/// The moments of one camera's picture, in order. `BeforeRenderingOpaques` comes after the background queue.
enum class RenderPassEvent {
    BeforeRendering,
    BeforeRenderingOpaques,
    AfterRenderingOpaques,
    BeforeRenderingTransparents,
    AfterRenderingTransparents,
    AfterRendering,
};
REFLECT_ENUM(RenderPassEvent, BeforeRendering, BeforeRenderingOpaques, AfterRenderingOpaques,
             BeforeRenderingTransparents, AfterRenderingTransparents, AfterRendering)

/// What a pass draws with. Every pass starts with the camera's own target, and the camera gets that back afterwards.
class PassContext {
public:
    PassContext(const Camera& camera, DrawList& list) : _camera(camera), _list(list) {}

    [[nodiscard]] const Camera& GetCamera() const { return _camera; }
    /// Of the camera's target, in pixels.
    [[nodiscard]] IVec2 CameraSize() const;

    /// A texture with no depth buffer and whatever was left in it, which shaders now see as the global `name`.
    [[nodiscard]] RenderTexture& GetTemporaryTexture(NameId name, IVec2 size);
    void SetTarget(RenderTexture& target);
    void Clear(const Color& color);

    /// Draws what the camera sees of the opaque queue on those layers, all with `overrideMaterial` if there is one.
    void DrawOpaqueRenderers(LayerMask layers, const Material* overrideMaterial = nullptr);
    /// Draws the unit quad, whatever the depth; the material's shader stretches it, as "Composite" does.
    void DrawFullScreen(const Material& material);

private:
    const Camera& _camera;
    DrawList& _list;
};

/// A step that a feature adds to a camera's picture. Passes of one event run in the order of enqueueing.
class RenderPass {
public:
    RenderPassEvent event = RenderPassEvent::AfterRenderingOpaques;

    virtual ~RenderPass() = default;

    /// Runs right before `Execute`: the place to pick a target and clear it.
    virtual void Configure(PassContext& context) {}
    virtual void Execute(PassContext& context) = 0;
};

namespace Internal {

/// Frees the temporary textures that have not been asked for since the last call.
void DropIdleTemporaryTextures();

}  // namespace Internal
}  // namespace Engine
