#pragma once

#include <string>

#include "game/screens/common/EntryIds.h"
#include "infrastructure/ui/controls/UILabeledButton.h"
#include "infrastructure/ui/popups/UIPopup.h"

namespace GameUI {

struct ContextDialogLayout final : Infrastructure::UIBasePopupLayout {
    Engine::Handle<Engine::Label> title;
    Engine::Handle<Engine::Label> message;
    Engine::Handle<Infrastructure::UILabeledButton> confirm;
    Engine::Handle<Infrastructure::UILabeledButton> deny;

    REFLECT(ContextDialogLayout, (Infrastructure::UIBasePopupLayout), title, message, confirm, deny)
};

/// The texts are shown as they stand: the caller translates them.
struct ContextDialogArgs {
    std::string title;
    std::string message;
    /// An empty label hides its button.
    std::string confirmLabel;
    std::string denyLabel;
    Action confirmCallback;
    Action denyCallback;
    /// Runs whenever the dialog hides, after the callback of the button.
    Action closeCallback;
    bool hideCloseButton = false;

    bool operator==(const ContextDialogArgs&) const = default;
};

/// A question with up to two answers.
class ContextDialogPopup final : public Infrastructure::UIPopup<ContextDialogLayout, ContextDialogArgs> {
public:
    [[nodiscard]] std::string GetEntryId() const override { return PopupType::CONTEXT_DIALOG; }

private:
    void OnLayoutInstalled() override;
    void OnShow(Args& args) override;
    void OnHide(Args& args) override { Action(args.closeCallback).TryInvoke(); }

    void Answer(Action callback);
};

}  // namespace GameUI
