/*
 * Looks things up in the spell grid in two ways. The menu calls need the live cell of an index and
 * do nothing, or answer false, when there is none. The searches by spell run over the data
 * instead, so they also find spells that are out of view.
 */
#include "game/screens/spells/SpellGridScroll.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/client/SpellDeckService.h"

using namespace Game;

namespace GameUI {
namespace {

std::optional<int> FirstIndexWhere(const SharedArray<SpellScrollItemArgs>& items, auto matches) {
    // The projection hands only the spell pointer to the predicate, and the result is the stored
    // Index, not the position found.
    const auto found = std::ranges::find_if(items, matches, &SpellScrollItemArgs::spell);
    return found == items.end() ? std::nullopt : std::optional(found->Index);
}

}  // namespace

bool SpellGridScroll::HasContextMenu(int index) const {
    const SpellScrollItem* item = FindItemByIndex(index);
    return item && item->ContextMenuActive();
}

void SpellGridScroll::TryShowContextMenu(int index, SpellScrollItem::Buttons buttons) const {
    if (SpellScrollItem* item = FindItemByIndex(index)) item->ShowContextMenu(std::move(buttons));
}

void SpellGridScroll::TryHideContextMenu(int index) const {
    if (SpellScrollItem* item = FindItemByIndex(index)) item->HideContextMenu();
}

std::optional<int> SpellGridScroll::TryGetItemIndexBySpell(const SpellClientModel& spell) const {
    // Compared by address, so it has to be the very model that the list was filled with.
    return FirstIndexWhere(RawData(), [&](const SpellClientModel* candidate) { return candidate == &spell; });
}

std::optional<int> SpellGridScroll::TryGetFirstNotUsedSpell() const {
    // Stops at the first match: with spells 0 and 1 in decks and 2 in none, the result is 2.
    return FirstIndexWhere(RawData(), [this](const SpellClientModel* spell) { return !_deckService->IsUsed(*spell); });
}

void SpellGridScroll::OnInitialized() {
    _deckService = &Corvantis::ServiceLocator<SpellDeckService>::Get();
}

void SpellGridScroll::OnItemInitialized(SpellScrollItem& item) {
    KeepWithLayout(item.Clicked.Subscribe([this](SpellScrollItem& source) { Clicked.Invoke(*this, source); }));
    KeepWithLayout(item.OutOfBoundsClicked.Subscribe(
        [this](SpellScrollItem& source) { OutOfBoundsClicked.Invoke(*this, source); }));
}

}  // namespace GameUI
