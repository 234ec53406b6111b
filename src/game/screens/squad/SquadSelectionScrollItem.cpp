/*
 * Shows one character record and relays a click on its toggle instead of acting on it. The toggle
 * changes through SetSelected alone, and the menu's sorting order rises and falls with its
 * visibility.
 */
#include "game/screens/squad/SquadSelectionScrollItem.h"

using namespace Infrastructure;

namespace GameUI {

void SquadSelectionScrollItem::SetSelected(bool selected, bool immediate) {
    // It opens with its record again whenever the grid comes back.
    GetArgs().selected = selected;
    _toggle->Toggle(selected, immediate);
}

void SquadSelectionScrollItem::ShowContextMenu(SharedArray<UIButtonArgs> buttons) {
    Layout().sortingOverrider->SetOrder(1);
    _buttonGroup->Show(std::move(buttons));
}

void SquadSelectionScrollItem::HideContextMenu() {
    // Touches elsewhere and resets also lead here when no menu is open, or when the widget is
    // already gone.
    if (!ButtonGroupActive()) return;
    Layout().sortingOverrider->SetOrder(0);
    _buttonGroup->Hide();
}

bool SquadSelectionScrollItem::OnBackKey() {
    if (!ButtonGroupActive()) return false;
    HideContextMenu();
    return true;
}

void SquadSelectionScrollItem::OnLayoutInstalled() {
    Layout().sortingOverrider->Setup(Layer());
    CreateWidget(_character, Layout().character);
    _toggle = CreateWidget<UIToggleWidget>(Layout().toggle);
    // The override keeps the click from flipping the toggle, so the look follows the selection of
    // the grid.
    _toggle->SetOverrideActionOnClick([this](IButtonWidget&) { Clicked.Invoke(*this); });
    CreateWidget(_buttonGroup, Layout().buttonGroup);
    _rectTapDetector.emplace(UIRectTapDetector::Rects{ButtonGroupRect()},
                             Action(this, &SquadSelectionScrollItem::HideContextMenu));
}

void SquadSelectionScrollItem::OnLayoutCleared() {
    _rectTapDetector.reset();
    _buttonGroup = nullptr;
}

void SquadSelectionScrollItem::OnShow(Args& args) {
    SetSelected(args.selected, /*immediate=*/true);
    CharacterWidgetExt::Show(*_character, args.model, /*immediate=*/true);
}

void SquadSelectionScrollItem::OnReset() {
    _character->Hide();
    // The cell may be filled with another character next, and this menu's buttons belong to the
    // old one.
    HideContextMenu();
}

}  // namespace GameUI
