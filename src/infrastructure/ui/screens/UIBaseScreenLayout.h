#pragma once

#include "engine/ui/core/Canvas.h"
#include "infrastructure/ui/layouts/UIBaseContainerLayout.h"

namespace Infrastructure {

/// The base of the layout of every screen.
class UIBaseScreenLayout : public UIBaseContainerLayout {
public:
    // Those on its own object, if there are any.
    Handle<Engine::Canvas> canvas;
    Handle<Engine::GraphicRaycaster> raycaster;

    UIBaseScreenLayout() { useAnimations = true; }

    void OnContentLoaded() override {
        UIBaseContainerLayout::OnContentLoaded();
        canvas = GetComponent<Engine::Canvas>();
        raycaster = GetComponent<Engine::GraphicRaycaster>();
    }

    REFLECT(UIBaseScreenLayout, (UIBaseContainerLayout), canvas, raycaster)
};

}  // namespace Infrastructure
