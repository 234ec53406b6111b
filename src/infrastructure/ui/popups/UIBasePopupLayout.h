#pragma once

#include "infrastructure/ui/panels/UIPanelLayout.h"

namespace Infrastructure {

/// The base of the layout of every popup.
class UIBasePopupLayout : public UIPanelLayout {
    REFLECT(UIBasePopupLayout, (UIPanelLayout))
};

}  // namespace Infrastructure
