#pragma once

#include "infrastructure/ui/layouts/UIBaseContainerLayout.h"

namespace Infrastructure {

/// The base of the layout of every tab. Unlike those of windows and screens, it must set `useAnimations` for its own
/// to be played.
class UIBaseTabLayout : public UIBaseContainerLayout {
    REFLECT(UIBaseTabLayout, (UIBaseContainerLayout))
};

}  // namespace Infrastructure
