#pragma once

#include "engine/ui/core/CanvasGroup.h"
#include "infrastructure/ui/layouts/UIBaseLayout.h"

namespace Infrastructure {

/// A layout that can be faded as a whole.
class UIBaseCanvasGroupLayout : public UIBaseLayout {
public:
    /// Its own, which is added if content has none.
    Handle<Engine::CanvasGroup> canvasGroup;

    void OnContentLoaded() override;

    REFLECT(UIBaseCanvasGroupLayout, (UIBaseLayout), canvasGroup)
};

/// A layout with an inner rect that animations move apart from the root: that of a window, popup, screen or tab.
class UIBaseContainerLayout : public UIBaseCanvasGroupLayout {
public:
    /// Unless set, its child "Container", which is added if content has none.
    Handle<Engine::RectTransform> container;

    void OnContentLoaded() override;

    REFLECT(UIBaseContainerLayout, (UIBaseCanvasGroupLayout), container)
};

}  // namespace Infrastructure
