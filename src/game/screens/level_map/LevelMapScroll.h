#pragma once

#include "game/screens/level_map/LevelMapScrollItem.h"
#include "infrastructure/ui/lists/UIScrollList.h"
#include "infrastructure/ui/widgets/Selection.h"

namespace GameUI {

/// The path of level nodes. One of them is selected, and stays so when the list gets new records.
class LevelMapScroll final : public Infrastructure::UIScrollList<LevelMapScrollItem> {
public:
    Event<LevelMapScroll&, LevelMapScrollItem&> Clicked;

    // Both throw for a level that is not in the list.
    void Select(const Game::LevelClientModel& level, bool immediate = false);
    void MoveTo(const Game::LevelClientModel& level) { MoveTo(IndexOf(level)); }
    using UIScrollList::MoveTo;

private:
    void OnUpdated(float normalizedScrollPosition) override;
    void OnItemInitialized(LevelMapScrollItem& item) override;

    [[nodiscard]] int IndexOf(const Game::LevelClientModel& level) const;
    void OnSelected(int index, bool selected, bool immediate);
    void OnItemClicked(LevelMapScrollItem& item) { Clicked.Invoke(*this, item); }

    Infrastructure::Selection _selection{{this, &LevelMapScroll::OnSelected},
                                         Infrastructure::SelectionParameters::Single()};
};

}  // namespace GameUI
