#pragma once

#include "game/screens/spells/SpellScrollItem.h"
#include "infrastructure/ui/lists/UIScrollGrid.h"

namespace GameUI {

/// The grid of all spells. Menus go by index, since cells are recycled: an item that is out of view has none.
class SpellGridScroll final : public Infrastructure::UIScrollGrid<SpellScrollItem> {
public:
    Event<SpellGridScroll&, SpellScrollItem&> Clicked;
    Event<SpellGridScroll&, SpellScrollItem&> OutOfBoundsClicked;

    [[nodiscard]] bool HasContextMenu(int index) const;
    void TryShowContextMenu(int index, SpellScrollItem::Buttons buttons) const;
    void TryHideContextMenu(int index) const;

    [[nodiscard]] const SpellScrollItemArgs& GetItemArgs(int index) const { return RawData()[index]; }
    [[nodiscard]] std::optional<int> TryGetItemIndexBySpell(const Game::SpellClientModel& spell) const;
    /// The index of the first spell that is in no deck.
    [[nodiscard]] std::optional<int> TryGetFirstNotUsedSpell() const;

private:
    void OnInitialized() override;
    void OnItemInitialized(SpellScrollItem& item) override;

    Game::SpellDeckService* _deckService = nullptr;
};

}  // namespace GameUI
