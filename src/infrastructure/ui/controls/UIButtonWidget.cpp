/*
 * Fills the icon, label, state and style of a button from its record, and routes its clicks. On
 * installation the authored look is remembered, so that whatever a record leaves out can be put
 * back on each show. Sprites and localized texts go through assigners, which are released before a
 * plain value is written and when the layout is cleared.
 */
#include "infrastructure/ui/controls/UIButtonWidget.h"

#include "engine/ui/graphics/LocalizedLabel.h"

namespace Infrastructure {

using namespace Engine;

namespace {

/// Does nothing for a plain label. With an empty key, a localized one leaves its text to us.
void SetOwnKey(Label* label, const std::string& key) {
    if (auto* localized = dynamic_cast<LocalizedLabel*>(label)) localized->SetKey(key);
}

}  // namespace

void UIBaseButtonWidget::OnLayoutInstalledInternal() {
    const UILabeledButton& layout = ButtonLayout();
    // These must be read before the first show, which overwrites them on the layout.
    if (layout.icon) _defaultIconSprite = layout.icon->GetSprite();
    if (layout.label) _defaultLabelText = layout.label->GetText();
    const Handle<LocalizedLabel> localized = layout.label.As<LocalizedLabel>();
    _defaultLabelKey = localized ? localized->GetKey() : "";

    KeepWithLayout(layout.button->Clicked.Subscribe(this, &UIBaseButtonWidget::OnClicked));
    UILayoutWidget::OnLayoutInstalledInternal();
}

void UIBaseButtonWidget::OnLayoutClearedInternal() {
    // The assigners let go before the key is restored, so the label leaves with the key it was
    // authored with.
    _spriteAssigner.Dispose();
    _localizationAssigner.Dispose();
    SetOwnKey(ButtonLayout().label, _defaultLabelKey);
    UILayoutWidget::OnLayoutClearedInternal();
}

void UIBaseButtonWidget::ShowButton() {
    const UILabeledButton& layout = ButtonLayout();
    const UIButtonArgs args = GetButtonArgs();
    if (layout.icon) ShowIcon(*layout.icon, args);
    if (layout.label) ShowLabel(*layout.label, args);
    layout.button->SetInteractable(!args.notInteractable);
    ShowStyle(args.style);
}

void UIBaseButtonWidget::ShowIcon(Image& icon, const UIButtonArgs& args) {
    // An entry that tests false counts as none, and `icon` or the default sprite is used.
    if (args.iconReference && *args.iconReference) return _spriteAssigner.SetSprite(&icon, *args.iconReference);

    _spriteAssigner.TryCancelOrClear(&icon);
    icon.SetSprite(args.icon ? args.icon : _defaultIconSprite);
}

void UIBaseButtonWidget::ShowLabel(Label& label, const UIButtonArgs& args) {
    // The label's own key would compete with the text given here, so it is taken away first and
    // only comes back, after the text, when the default label is shown.
    SetOwnKey(&label, "");
    if (!LocalizationExt::IsNullOrEmpty(args.labelLocArgs.Get())) {
        return _localizationAssigner.SetText(&label, args.labelLocArgs.Get());
    }

    _localizationAssigner.TryCancelOrClear(&label);
    label.SetText(args.label.empty() ? _defaultLabelText : args.label);
    if (args.label.empty()) SetOwnKey(&label, _defaultLabelKey);
}

void UIBaseButtonWidget::ShowStyle(const std::string& style) {
    // The exchange stores the new style and yields the old one, so an unchanged style does not
    // replay. From "red" to an empty style, the layout's default style is played.
    if (std::exchange(_currentStyle, style) == style) return;
    PlayAnimation(ANIMATION_KEY_PREFIX + (style.empty() ? ButtonLayout().defaultStyle : style));
}

void UIBaseButtonWidget::OnClicked() {
    // Runs a copy, because the handler may replace or drop the stored action while it is running.
    if (const auto overrideAction = _overrideActionOnClicked) return overrideAction(*this);
    InvokeAction();
    Clicked.Invoke(*this);
}

}  // namespace Infrastructure
