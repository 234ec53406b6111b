/*
 * Registers the spell cards, info panels, deck slots, selection list and spells part for
 * reflection, after the reserved place and card types that are registered by their own functions.
 */
#include "game/legacy_ui/menu/spells/RegisterTypes.h"

#include "game/legacy_ui/cards/RegisterTypes.h"
#include "game/legacy_ui/menu/spells/Spells_MenuScreenPart.h"
#include "game/legacy_ui/places/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterSpellsMenuPartTypes() {
    Generic::RegisterReservedPlaceTypes();
    RegisterCardTypes();
    TypeModule("Game")
        .Add<SpellCardHelper, SpellShortInfoPanel, SpellFullInfoPanel, DeckSlotHelper, SpellFillInfoHelper,
             SpellDeckPanel, SpellCardPlace, SpellSelectionPanel, Spells_MenuScreenPart>("GameUI");
}

}  // namespace GameUI
