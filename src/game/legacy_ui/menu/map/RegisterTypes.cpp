/*
 * Registers the map part's types for reflection under "GameUI" in the "Game" module, after running
 * the registrations for reserved places and screen objects.
 */
#include "game/legacy_ui/menu/map/RegisterTypes.h"

#include "game/legacy_ui/base/screens/RegisterTypes.h"
#include "game/legacy_ui/menu/map/Map_MenuScreenPart.h"
#include "game/legacy_ui/places/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterMapMenuPartTypes() {
    Generic::RegisterReservedPlaceTypes();
    Generic::RegisterScreenObjectTypes();
    TypeModule("Game").Add<LocationPlace, LocationSelectionPanel, Map_MenuScreenPart>("GameUI");
}

}  // namespace GameUI
