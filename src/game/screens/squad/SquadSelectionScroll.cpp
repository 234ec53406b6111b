/*
 * Keeps the selection in the item records as well as on the visible cells, so that a cell filled
 * later shows the right state. Clicks on cells are passed on to the owner, which answers by
 * calling Select.
 */
#include "game/screens/squad/SquadSelectionScroll.h"

#include <algorithm>

using namespace Infrastructure;

namespace GameUI {

void SquadSelectionScroll::Select(const Game::CharacterClientModel& character, float moveToTime) {
    const auto found = std::ranges::find(RawData(), &character, &ItemArgs::model);
    if (found == RawData().end()) return DeselectAll();

    // Index must equal the record's position, because OnSelected uses it to address RawData().
    const int index = found->Index;
    _selection.TrySelect(index);
    SmoothMoveTo(index, {.tweenType = ScrollTweenType::easeOutQuad, .time = moveToTime});
}

void SquadSelectionScroll::OnItemInitialized(SquadSelectionScrollItem& item) {
    item.Clicked.Add({this, &SquadSelectionScroll::OnItemClicked});
}

void SquadSelectionScroll::OnItemDisposed(SquadSelectionScrollItem& item) {
    item.Clicked.Remove({this, &SquadSelectionScroll::OnItemClicked});
    // OnHide would otherwise reach for a cell that has been disposed.
    if (_prevClickedItem == &item) _prevClickedItem = nullptr;
}

void SquadSelectionScroll::OnHide() {
    if (SquadSelectionScrollItem* item = std::exchange(_prevClickedItem, nullptr)) item->HideContextMenu();
}

void SquadSelectionScroll::OnSelected(int index, bool selected, bool immediate) {
    RawData()[index].selected = selected;
    // A record that has no cell at the moment is only marked.
    if (SquadSelectionScrollItem* item = FindItemByIndex(index)) item->SetSelected(selected, immediate);
}

void SquadSelectionScroll::OnItemClicked(SquadSelectionScrollItem& item) {
    _prevClickedItem = &item;
    Clicked.Invoke(*this, item);
}

}  // namespace GameUI
