/*
 * Fills a dialog from its arguments and turns a press of either answer button into that button's
 * callback, followed by a request to close. Presses count only while the popup is active.
 */
#include "game/screens/dialog/ContextDialogPopup.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"

namespace GameUI {
namespace {

void UpdateButton(const Infrastructure::UILabeledButton& button, const std::string& label) {
    button.GetSceneObject().SetActive(!label.empty());
    button.label->SetText(label);
}

}  // namespace

void ContextDialogPopup::OnLayoutInstalled() {
    // The callback is looked up at the click, so one subscription per layout serves whichever
    // arguments are shown by then.
    KeepWithLayout(Layout().confirm->button->Clicked.Subscribe([this] { Answer(CurrentArgs().confirmCallback); }));
    KeepWithLayout(Layout().deny->button->Clicked.Subscribe([this] { Answer(CurrentArgs().denyCallback); }));
}

void ContextDialogPopup::OnShow(Args& args) {
    Layout().title->SetText(args.title);
    Layout().message->SetText(args.message);
    UpdateButton(*Layout().confirm, args.confirmLabel);
    UpdateButton(*Layout().deny, args.denyLabel);
    Layout().close->GetSceneObject().SetActive(!args.hideCloseButton);
}

void ContextDialogPopup::Answer(Action callback) {
    // The buttons can still be hit while it fades out.
    if (!Active()) return;
    // The callback is this method's own copy, so it stays valid even if running it gives the
    // dialog new arguments.
    callback.TryInvoke();
    RequestClose();
}

}  // namespace GameUI
