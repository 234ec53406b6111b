#pragma once

#include "infrastructure/ui/widgets/UIWidgetOf.h"

namespace Infrastructure {

class UIBackgroundLayout : public UIBaseLayout {
    REFLECT(UIBackgroundLayout, (UIBaseLayout))
};

/// A backdrop with several looks: its owner plays the layout's custom sequences with `PlayAnimation`.
class UIBackground : public UIWidgetOf<UIBackgroundLayout> {};

}  // namespace Infrastructure
