/*
 * Fills an icon and a label from a record, each by the same order of preference: the reference or
 * localized text, then the direct value, then what the layout was authored with.
 */
#include "game/screens/widgets/LabeledIconWidget.h"

namespace GameUI {

void LabeledIconWidget::OnLayoutInstalled() {
    // Taken at install, before a record can overwrite them; read later, they would be some earlier
    // record's content.
    if (Layout().icon) _defaultIconSprite = Layout().icon->GetSprite();
    if (Layout().label) _defaultLabelText = Layout().label->GetText();
}

void LabeledIconWidget::OnLayoutCleared() {
    _spriteAssigner.Dispose();
    _localizationAssigner.Dispose();
}

void LabeledIconWidget::OnShow(Args& args) {
    if (Layout().icon) ShowIcon(*Layout().icon, args);
    if (Layout().label) ShowLabel(*Layout().label, args);
}

void LabeledIconWidget::ShowIcon(Engine::Image& icon, const Args& args) {
    if (args.iconReference && *args.iconReference) return _spriteAssigner.SetSprite(&icon, *args.iconReference);
    // The assigner must let go of the icon before the direct write, so that what an earlier record
    // assigned does not compete with this sprite.
    _spriteAssigner.TryCancelOrClear(&icon);
    icon.SetSprite(args.icon ? args.icon : _defaultIconSprite);
}

void LabeledIconWidget::ShowLabel(Engine::Label& label, const Args& args) {
    if (args.labelLocArgs.Get()) return _localizationAssigner.SetText(&label, args.labelLocArgs.Get());
    _localizationAssigner.TryCancelOrClear(&label);
    label.SetText(args.label.empty() ? _defaultLabelText : args.label);
}

}  // namespace GameUI
