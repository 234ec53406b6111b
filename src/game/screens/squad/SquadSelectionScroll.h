#pragma once

#include "game/screens/squad/SquadSelectionScrollItem.h"
#include "infrastructure/ui/lists/UIScrollGrid.h"
#include "infrastructure/ui/widgets/Selection.h"

namespace GameUI {

/// The grid of characters, of which at most one is selected. A click selects nothing: that is left to its owner.
class SquadSelectionScroll final : public Infrastructure::UIScrollGrid<SquadSelectionScrollItem> {
public:
    Event<SquadSelectionScroll&, SquadSelectionScrollItem&> Clicked;

    /// Selects the character and scrolls to it. For one that it does not hold it only deselects.
    void Select(const Game::CharacterClientModel& character, float moveToTime);
    void DeselectAll() { _selection.TryDeselectAll(); }

private:
    void OnItemInitialized(SquadSelectionScrollItem& item) override;
    void OnItemDisposed(SquadSelectionScrollItem& item) override;
    void OnUpdated(float) override { _selection.Bind(RawData()); }
    void OnHide() override;

    void OnSelected(int index, bool selected, bool immediate);
    void OnItemClicked(SquadSelectionScrollItem& item);

    Infrastructure::Selection _selection{{this, &SquadSelectionScroll::OnSelected},
                                         Infrastructure::SelectionParameters::SingleOrEmpty()};
    SquadSelectionScrollItem* _prevClickedItem = nullptr;
};

}  // namespace GameUI
