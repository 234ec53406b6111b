#pragma once

#include "engine/ui/controls/Button.h"
#include "infrastructure/ui/layouts/UIBaseContainerLayout.h"

namespace Infrastructure {

/// What the layouts of windows and popups have in common.
class UIPanelLayout : public UIBaseContainerLayout {
public:
    /// Optional. A click on it asks for the panel to be closed.
    Handle<Engine::Button> close;

    UIPanelLayout() { useAnimations = true; }

    REFLECT(UIPanelLayout, (UIBaseContainerLayout), close)
};

}  // namespace Infrastructure
