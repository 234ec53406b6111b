#pragma once

#include <memory>
#include <vector>

#include "engine/render/gpu/RenderTexture.h"
#include "engine/render/scene/Viewpoint.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// What a base camera wipes before it draws. An overlay camera wipes only depth.
enum class CameraClearFlags { SolidColor, Depth, Nothing };
REFLECT_ENUM(CameraClearFlags, SolidColor, Depth, Nothing)

/// A base camera draws by itself; an overlay only as part of a base camera's stack.
enum class CameraRenderType { Base, Overlay };
REFLECT_ENUM(CameraRenderType, Base, Overlay)

/// Looks along its object's +z. While enabled it draws in every frame, to its target texture or else to the screen.
class Camera final : public Component {
public:
    static constexpr int DEFAULT_RENDERER = -1;

    /// From the bottom of the picture to its top, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::Black();
    LayerMask cullingMask = LayerMask::Everything();
    /// Which of the pipeline's renderers adds its passes.
    int rendererIndex = DEFAULT_RENDERER;
    /// For features that have use for it; the pipeline itself has none.
    LayerMask volumeLayerMask;

    /// Base cameras draw in rising order, those with a target texture first.
    float depth = 0;
    /// Offers it as `Main`.
    bool isMain = false;
    CameraRenderType renderType = CameraRenderType::Base;
    /// The overlay cameras that draw over this one, in order. Those that are disabled or gone are passed over.
    std::vector<Handle<Camera>> stack;
    std::shared_ptr<RenderTexture> targetTexture;

    /// Those that are active and enabled, in the order of enabling.
    [[nodiscard]] static const std::vector<Camera*>& All();
    /// The first of them that `isMain`, or null.
    [[nodiscard]] static Camera* Main();

    /// Of its target texture, or of the screen.
    [[nodiscard]] IVec2 PixelSize() const;
    [[nodiscard]] Viewpoint ViewpointFor(IVec2 targetSize) const;

    /// x and y run from 0 to 1 across the picture, from its bottom left. z is the distance ahead, negative behind.
    [[nodiscard]] Vec3 WorldToViewportPoint(Vec3 point) const;
    /// The same with x and y in pixels.
    [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 point) const;

    /// Draws into the target texture now, enabled or not. Without that, or without a GL context, it does nothing.
    void Render();

private:
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] Mat4 Projection(float aspect) const;

    REFLECT(Camera, (Component), fieldOfView, orthographic, orthographicSize, nearClipPlane, farClipPlane, clearFlags,
            backgroundColor, cullingMask, rendererIndex, volumeLayerMask, depth, isMain, renderType, stack)
};

}  // namespace Engine
