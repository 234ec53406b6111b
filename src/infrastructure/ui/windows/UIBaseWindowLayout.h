#pragma once

#include "engine/ui/core/Canvas.h"
#include "infrastructure/ui/panels/UIPanelLayout.h"

namespace Infrastructure {

/// The base of the layout of every window.
class UIBaseWindowLayout : public UIPanelLayout {
public:
    // Those on its own object, if there are any.
    Handle<Engine::Canvas> canvas;
    Handle<Engine::GraphicRaycaster> raycaster;

    void OnContentLoaded() override {
        UIPanelLayout::OnContentLoaded();
        canvas = GetComponent<Engine::Canvas>();
        raycaster = GetComponent<Engine::GraphicRaycaster>();
    }

    REFLECT(UIBaseWindowLayout, (UIPanelLayout), canvas, raycaster)
};

}  // namespace Infrastructure
