/*
 * Completes a button layout once its content is loaded: it finds or adds the button, looks for a
 * label, and for a toggle validates both sequences against the object.
 */
#include "infrastructure/ui/controls/UILabeledButton.h"

namespace Infrastructure {

void UILabeledButton::SetTextAndSubscribe(std::string text, Action action) const {
    // Needs a label, though the layout may lack one.
    label->SetText(std::move(text));
    Subscribe(std::move(action));
}

void UILabeledButton::OnContentLoaded() {
    UIBaseLayout::OnContentLoaded();
    FindFirst(button);
    if (!button) button = GetSceneObject().AddComponent<Engine::Button>();
    FindFirst(label);
}

void UIToggleButton::OnContentLoaded() {
    UILabeledButton::OnContentLoaded();
    onSequence.Validate(GetSceneObject());
    offSequence.Validate(GetSceneObject());
}

}  // namespace Infrastructure
