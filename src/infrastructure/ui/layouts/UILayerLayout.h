#pragma once

#include "engine/ui/core/Canvas.h"
#include "infrastructure/ui/layouts/UIBaseLayout.h"

namespace Infrastructure {

/// The ids of the layers on which root widgets stand.
namespace RootLayerType {
inline constexpr const char* SCREENS = "Screens";
inline constexpr const char* WINDOWS = "Windows";
inline constexpr const char* POPUPS = "Popups";
inline constexpr const char* TOOLTIPS = "Tooltips";
}  // namespace RootLayerType

class UICanvasLayout : public UIBaseLayout {
public:
    /// Its own, which is added if content has none.
    Handle<Engine::Canvas> canvas;

    void OnContentLoaded() override;

    REFLECT(UICanvasLayout, (UIBaseLayout), canvas)
};

/// The canvas of one layer of the interface.
class UILayerLayout final : public UICanvasLayout {
public:
    /// Its own, which is added if content has none.
    Handle<Engine::GraphicRaycaster> raycaster;

    void OnContentLoaded() override;

    REFLECT(UILayerLayout, (UICanvasLayout), raycaster)
};

}  // namespace Infrastructure
