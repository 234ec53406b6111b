#pragma once

#include "engine/ui/graphics/RawImage.h"
#include "infrastructure/ui/controls/UISpinner.h"

namespace Infrastructure {

class UIObjectInspectorLayout : public UIBaseLayout {
public:
    /// On a child, which is off while there is nothing to show. Unless set, the first below.
    Handle<Engine::RawImage> image;
    /// Optional.
    Handle<UISpinnerLayout> spinner;
    /// Where a touch has to begin to turn the object; its own rect unless set.
    Handle<Engine::RectTransform> interactionRect;

    void OnContentLoaded() override {
        UIBaseLayout::OnContentLoaded();
        FindFirst(image);
        if (!interactionRect) interactionRect = rectTransform;
    }

    REFLECT(UIObjectInspectorLayout, (UIBaseLayout), image, spinner, interactionRect)
};

}  // namespace Infrastructure
