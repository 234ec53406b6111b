#pragma once

#include "infrastructure/ui/layouts/UIBaseContainerLayout.h"

namespace Infrastructure {

/// The base of the layout of every tab. Unlike other layouts, it must set `useAnimations` for its own to be played.
class UIBaseTabLayout : public UIBaseContainerLayout {
public:
    UIBaseTabLayout() { useAnimations = false; }

    REFLECT(UIBaseTabLayout, (UIBaseContainerLayout))
};

}  // namespace Infrastructure
