#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "infrastructure/ui/layouts/UIBaseLayout.h"

namespace Infrastructure {

/// The names of button styles. A layout shows one with its custom sequence "style/" + name.
namespace ButtonStyle {
inline constexpr const char* DEFAULT = "default";
inline constexpr const char* GREEN = "green";
}  // namespace ButtonStyle

namespace ButtonExt {

/// Until it is unsubscribed or its owner is gone. In a widget, prefer `KeepWithLayout(button.Clicked.Subscribe(…))`.
inline void Subscribe(Engine::Button& button, Action action) {
    button.Clicked.Add(std::move(action));
}

inline void Unsubscribe(Engine::Button& button, const Action& action) {
    button.Clicked.Remove(action);
}

}  // namespace ButtonExt

/// The layout of a button.
class UILabeledButton : public UIBaseLayout {
public:
    /// Unless set, the first on its object or below; one is added if there is none.
    Handle<Engine::Button> button;
    /// Optional. Unless set, the first on its object or below.
    Handle<Engine::Label> label;
    /// Optional.
    Handle<Engine::Image> icon;
    /// Played when a record without a style follows one with a style.
    std::string defaultStyle = ButtonStyle::DEFAULT;

    void Subscribe(Action action) const { ButtonExt::Subscribe(*button, std::move(action)); }
    void Unsubscribe(const Action& action) const { ButtonExt::Unsubscribe(*button, action); }
    void SetTextAndSubscribe(std::string text, Action action) const;

    void OnContentLoaded() override;

    REFLECT(UILabeledButton, (UIBaseLayout), button, label, icon, defaultStyle)
};

/// The layout of a toggle.
class UIToggleButton : public UILabeledButton {
public:
    /// Each must end within a second, to which a toggle jumps when it opens.
    AuthoredSequence onSequence;
    AuthoredSequence offSequence;

    void OnContentLoaded() override;

    REFLECT(UIToggleButton, (UILabeledButton), onSequence, offSequence)
};

}  // namespace Infrastructure
