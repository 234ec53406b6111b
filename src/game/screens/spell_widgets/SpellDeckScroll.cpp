/*
 * Keeps the selection in a scrolling list of deck items in step with its data and its cells. A
 * change is written to the item's args and to the cell that shows it, while clicks are only passed
 * on to subscribers.
 */
#include "game/screens/spell_widgets/SpellDeckScroll.h"

namespace GameUI {

int SpellDeckScroll::SelectedIndex() const {
    const std::vector<int>& selected = _selection.SelectedElements();
    return selected.empty() ? NO_SELECTION : selected.front();
}

const SpellDeckScrollItemArgs* SpellDeckScroll::TryGetSelectedItem() const {
    return SelectedIndex() == NO_SELECTION ? nullptr : &Items()[SelectedIndex()];
}

bool SpellDeckScroll::Select(int index, bool immediate) {
    // With 5 items, -1 and 5 both return false before the selection is asked.
    return 0 <= index && index < Items().Length() && _selection.TrySelect(index, immediate);
}

void SpellDeckScroll::SetPosition(float position) const {
    if (!HasLayout()) return;
    // A move still running would otherwise carry the list away from the position set next.
    Layout().CancelMoves();
    Layout().SetScrollPositionImmediately(position);
}

void SpellDeckScroll::OnItemInitialized(SpellDeckScrollItem& item) {
    KeepWithLayout(item.Clicked.Subscribe([this](SpellDeckScrollItem& clicked) { Clicked.Invoke(*this, clicked); }));
}

void SpellDeckScroll::OnSelected(int index, bool selected, bool immediate) {
    Items()[index].selected = selected;
    // An item may have no cell at the moment; the flag in its args then keeps the state.
    if (SpellDeckScrollItem* item = FindCellAtDataIndex(index)) item->SetSelected(selected, immediate);
}

}  // namespace GameUI
