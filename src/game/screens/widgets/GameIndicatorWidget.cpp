/*
 * Switches the layout's object on or off by asking the squad, the deck, the characters and the
 * spells whether a masked condition holds. On show it evaluates once, then subscribes only to the
 * services that the mask names, plus the resource list. Each signal leads back to the same full
 * evaluation, so no state is kept between them.
 */
#include "game/screens/widgets/GameIndicatorWidget.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/client/SpellDeckService.h"
#include "game/client/SquadServiceExt.h"
#include "game/meta/holder/GameModelHandler.h"

using namespace Game;
using Corvantis::ServiceLocator;

namespace GameUI {

using enum GameIndicatorType;

void GameIndicatorWidget::OnInitialized() {
    _squad = &ServiceLocator<SquadService>::Get();
    _deck = &ServiceLocator<SpellDeckService>::Get();
    _characters = &ServiceLocator<CharacterService>::Get();
    _spells = &ServiceLocator<SpellService>::Get();
}

void GameIndicatorWidget::OnShow(Args& mask) {
    // Comes before the test for an empty mask, so that such a mask still switches the object off.
    UpdateIndicator();
    if (mask.HasNothing()) return;

    // The signals carry different arguments; this takes them all and drops them, since the state
    // is read afresh.
    const auto update = [this](auto&&...) { UpdateIndicator(); };
    if (mask.Has(FreeSquadSlotAndHaveFreeCharacter)) _changes += _squad->SlotUpdated.Subscribe(update);
    if (mask.Has(CharacterUpgrade)) _changes += _characters->Updated.Subscribe(update);
    if (mask.Has(FreeSpellDeckAndFreeSpell)) {
        _changes += _deck->SlotUpdated.Subscribe(update);
        _changes += _deck->Updated.Subscribe(update);
    }
    if (mask.Has(SpellUpgrade)) _changes += _spells->Updated.Subscribe(update);
    // Characters and spells are paid from one purse, which rewards fill without a word to their services.
    _changes += GameMeta::GameModelHandler::SubscribeResourceListUpdatedCallback(update);
}

// Each condition is asked only if its bit is set, and the first that holds ends the search. A mask
// of 3 asks about the squad and then character upgrades, never about spells.
bool GameIndicatorWidget::IsOn() const {
    const Args mask = GetArgs();
    return (mask.Has(FreeSquadSlotAndHaveFreeCharacter) && SquadServiceExt::HaveFreeSlotAndFreeCharacter(*_squad)) ||
           (mask.Has(CharacterUpgrade) && CharacterServiceExt::HaveAnyUpgrade(*_characters)) ||
           (mask.Has(FreeSpellDeckAndFreeSpell) && SpellDeckServiceExt::HaveFreeSlotAndFreeSpell(*_deck)) ||
           (mask.Has(SpellUpgrade) && SpellServiceExt::HaveAnyUpgrade(*_spells));
}

}  // namespace GameUI
