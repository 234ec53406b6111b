#pragma once

#include <string_view>

#include "engine/render/scene/Camera.h"
#include "infrastructure/content/ContentAsset.h"

namespace Infrastructure {

/// Authored settings for a camera that is made in code.
struct CameraEntry {
    Engine::LayerMask cullingMask;
    float fov = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Engine::CameraClearFlags clearFlags = Engine::CameraClearFlags::SolidColor;
    Color backgroundColor;
    bool orthographic = false;
    float orthographicSize = 5;
    /// Without it the camera keeps the renderer that it has.
    bool useRenderIndex = false;
    int renderIndex = 0;
    Engine::LayerMask volumeLayerMask;

    REFLECT(CameraEntry, (), cullingMask, fov, nearClipPlane, farClipPlane, clearFlags, backgroundColor, orthographic,
            orthographicSize, useRenderIndex, renderIndex, volumeLayerMask)
};

struct CameraEntryAsset final : ContentEntryAsset<CameraEntry> {
    REFLECT(CameraEntryAsset, (ContentEntryAsset<CameraEntry>))
};

/// The ids of the entries that code asks for.
namespace CameraType {
inline constexpr std::string_view UI_OBJECT_INSPECTION = "UIObjectInspection";
}

namespace CameraExt {
void Setup(Engine::Camera& camera, const CameraEntry& entry);
}

}  // namespace Infrastructure
