#pragma once

#include "game/screens/spell_widgets/SpellDeckScrollItem.h"
#include "infrastructure/ui/lists/UIScrollList.h"
#include "infrastructure/ui/widgets/Selection.h"

namespace GameUI {

/// The strip of deck slots, at most one of them selected. A new array clears the selection, without a report.
class SpellDeckScroll final : public Infrastructure::UIScrollList<SpellDeckScrollItem> {
public:
    static constexpr int NO_SELECTION = -1;

    Event<SpellDeckScroll&, SpellDeckScrollItem&> Clicked;

    [[nodiscard]] const SharedArray<SpellDeckScrollItemArgs>& Items() const { return Data(); }
    [[nodiscard]] int SelectedIndex() const;
    /// Null when none is selected.
    [[nodiscard]] const SpellDeckScrollItemArgs* TryGetSelectedItem() const;

    /// False for the slot that is selected already, and for an index outside the list.
    bool Select(int index, bool immediate = false);
    void TryDeselectAll() { _selection.TryDeselectAll(); }

    /// It wins over a move that is under way, or that waits for the list to be shown.
    void SetPosition(float position) const;

private:
    void OnItemInitialized(SpellDeckScrollItem& item) override;
    void OnUpdated(float) override { _selection.Bind(Data()); }
    void OnSelected(int index, bool selected, bool immediate);

    Infrastructure::Selection _selection{{this, &SpellDeckScroll::OnSelected},
                                         Infrastructure::SelectionParameters::SingleOrEmpty()};
};

}  // namespace GameUI
