/*
 * Keeps the selected flag in the list's records in step with the visible cells. Selecting a level
 * looks up its index and goes through the selection, which calls back into OnSelected; a click is
 * only passed on as an event.
 */
#include "game/screens/level_map/LevelMapScroll.h"

#include <algorithm>

namespace GameUI {

void LevelMapScroll::Select(const Game::LevelClientModel& level, bool immediate) {
    _selection.TrySelect(IndexOf(level), immediate);
}

void LevelMapScroll::OnUpdated(float) {
    // New records arrive with the flag unset, so it is written into them again from the selection,
    // without animation.
    for (const int index : _selection.SelectedElements()) OnSelected(index, /*selected=*/true, /*immediate=*/true);
}

void LevelMapScroll::OnItemInitialized(LevelMapScrollItem& item) {
    item.Clicked.Add({this, &LevelMapScroll::OnItemClicked});
}

int LevelMapScroll::IndexOf(const Game::LevelClientModel& level) const {
    // Compares addresses, so the level must be the very object that the records point to, not an
    // equal copy.
    const auto* node = std::ranges::find(Data(), &level, &LevelMapScrollItemArgs::model);
    if (node == Data().end()) throw KeyNotFoundException();
    return node->Index;
}

void LevelMapScroll::OnSelected(int index, bool selected, bool immediate) {
    Data()[index].selected = selected;
    // A node out of view may have no cell. Its record still holds the flag, which the item reads
    // when it is next shown.
    if (LevelMapScrollItem* item = FindCellAtDataIndex(index)) item->SetSelected(selected, immediate);
}

}  // namespace GameUI
