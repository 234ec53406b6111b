/*
 * Registers the squad menu's component types for reflection, after calling the registration of the
 * reserved places and of the cards that these components build on.
 */
#include "game/legacy_ui/menu/squad/RegisterTypes.h"

#include "game/legacy_ui/cards/RegisterTypes.h"
#include "game/legacy_ui/menu/squad/Squad_MenuScreenPart.h"
#include "game/legacy_ui/places/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterSquadMenuPartTypes() {
    Generic::RegisterReservedPlaceTypes();
    RegisterCardTypes();
    TypeModule("Game")
        .Add<CharacterSlotCardHelper, CharacterSquadCirclePanel, CharacterCardPlace, CharacterSelectionPanel,
             Squad_MenuScreenPart>("GameUI");
}

}  // namespace GameUI
