/*
 * Fills a sample screen with a list of 10,000 rows, a field for jumping to a row, a switch between
 * the list and a spinner, and buttons that open other samples. Widgets are created and bound when
 * the layout is installed; OnShow then gives the list its rows. The two dialogs form a chain, as
 * confirming the first opens the second.
 */
#include "game/screens/samples/ExampleScreen.h"

#include <algorithm>

#include "corvantis/services/ServiceLocator.h"
#include "game/screens/dialog/ContextDialogPopup.h"
#include "game/screens/samples/ExamplePopup.h"
#include "game/screens/samples/ExampleWindow.h"
#include "game/screens/settings/SettingsWindow.h"
#include "infrastructure/ui/popups/UIPopupsDispatcher.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"
#include "runtime/core/Random.h"

using namespace Corvantis;
using namespace Infrastructure;

namespace GameUI {
namespace {

constexpr int ITEM_COUNT = 10'000;

UIWindowDispatcher& Windows() {
    return ServiceLocator<UIWindowDispatcher>::Require();
}

UIPopupsDispatcher& Popups() {
    return ServiceLocator<UIPopupsDispatcher>::Require();
}

std::string RandomNumber() {
    return Text::ToString(Random::Shared().Range(0, 100));
}

// Serves as the first dialog's confirm callback. It names no deny label or callback, so those keep
// their defaults.
void ShowSecondDialog() {
    Popups().Show<ContextDialogPopup>(ContextDialogArgs{
        .title = "Custom Title #2",
        .message =
            "This paragraph is here only to take up room. It goes on for rather longer than any real message should, "
            "so that we can see the dialog wrap its text, and shrink it when wrapping is no longer enough to keep "
            "it clear of the buttons below.",
        .confirmLabel = "WTF?",
        .confirmCallback = [] { Log::Error("Confirm #2"); },
    });
}

void ShowFirstDialog() {
    Popups().Show<ContextDialogPopup>(ContextDialogArgs{
        .title = "Custom Title",
        .message = "Custom Message",
        .confirmLabel = "Confirm",
        .denyLabel = "Deny",
        .confirmCallback = &ShowSecondDialog,
        .denyCallback = [] { Log::Error("Deny"); },
    });
}

}  // namespace

void ExampleScreen::OnLayoutInstalled() {
    CreateWidget(_spinner, Layout().spinner);
    CreateWidget<ExampleWidget>(Layout().example);
    KeepWithLayout(Layout().buttonMoveToScroll->button->Clicked.Subscribe(this, &ExampleScreen::MoveToTypedIndex));
    KeepWithLayout(Layout().buttonScrollActive->button->Clicked.Subscribe(this, &ExampleScreen::SwitchScroll));

    _scroll = CreateWidget<ExampleScroll>(Layout().scroll);
    _inputField = CreateWidget<UIInputFieldWidget>(Layout().inputFieldMoveToScroll);
    // The validation limits which characters may be typed, not the value, so CorrectIndex still
    // has to deal with negative numbers and text that does not parse.
    _inputField->UpdateArgs({.characterValidation = Engine::CharacterValidation::Integer,
                             .contentType = Engine::InputContentType::IntegerNumber,
                             .correctionFunc = {this, &ExampleScreen::CorrectIndex}});

    AddButton("Show Example Window",
              [] { Windows().Show<ExampleWindow>(ExampleWindowArgs{"Testing " + RandomNumber()}); });
    AddButton("Show Example Popup", [] { Popups().Show<ExamplePopup>(ExamplePopupArgs{RandomNumber()}); });
    AddButton("Show Settings Window", [] { Windows().Show<SettingsWindow>(); });
    AddButton("Show ContextDialog Popup", &ShowFirstDialog);
}

void ExampleScreen::OnShow() {
    // The const fixes the handle, not the elements, which are filled in place with indexes 0 to
    // 9999 before the list gets them.
    const SharedArray<ExampleScrollItemArgs> items(ITEM_COUNT);
    for (int i = 0; i < ITEM_COUNT; ++i) items[i].Index = i;
    _scroll->Update(items);
    // A screen that is shown again goes back to the first row, wherever the list was left.
    _scroll->SmoothMoveTo(0, {ScrollTweenType::easeOutQuad, 1});
}

// All the buttons come from one template, so a further sample needs only another call in
// OnLayoutInstalled.
void ExampleScreen::AddButton(std::string label, Action action) const {
    CreateLayoutByTemplate(Layout().buttonTemplate.Get(), Layout().buttonParent)
        .SetTextAndSubscribe(std::move(label), std::move(action));
}

// Text that does not parse and negative numbers become "0": "-5" gives "0", while "42" comes back
// as typed. The count is read at each call, since the rows arrive only in OnShow.
std::string ExampleScreen::CorrectIndex(const std::string& text) const {
    const std::optional<int> index = Text::TryParse<int>(text);
    if (!index || *index < 0) return "0";
    return *index > _scroll->ItemsCount() ? Text::ToString(_scroll->ItemsCount()) : text;
}

void ExampleScreen::MoveToTypedIndex() const {
    // The raw text is parsed again here and may hold no number, in which case the list stays where
    // it is.
    const std::optional<int> index = Text::TryParse<int>(_inputField->GetRawText());
    if (index)
        _scroll->SmoothMoveTo(std::clamp(*index, 0, _scroll->ItemsCount()), {ScrollTweenType::easeOutQuad, 0.5f});
}

void ExampleScreen::SwitchScroll() const {
    _scroll->SetActive(!_scroll->Active());
    // Reads the list's state after it was switched, so the spinner becomes the opposite: hiding
    // the list brings the spinner up.
    _spinner->SetActive(!_scroll->Active());
}

}  // namespace GameUI
