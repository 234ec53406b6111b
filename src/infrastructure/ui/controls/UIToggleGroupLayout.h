#pragma once

#include "infrastructure/ui/layouts/UIGroupLayout.h"

namespace Infrastructure {

class UIToggleGroupLayout : public UIBaseLayout {
public:
    /// Holds the toggles. Unless set, the one on its own object, which is added if content has none.
    Handle<UIGroupLayout> group;

    void OnContentLoaded() override {
        UIBaseLayout::OnContentLoaded();
        if (!group) group = GetSceneObject().GetOrAddComponent<UIGroupLayout>();
    }

    REFLECT(UIToggleGroupLayout, (UIBaseLayout), group)
};

}  // namespace Infrastructure
