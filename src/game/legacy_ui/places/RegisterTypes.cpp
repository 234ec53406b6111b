/*
 * Registers the reserved place and its panel for reflection, along with the engine's UI controls
 * that the panel builds on.
 */
#include "game/legacy_ui/places/RegisterTypes.h"

#include "engine/ui/controls/RegisterTypes.h"
#include "game/legacy_ui/places/ReservedPlacePanel.h"
#include "runtime/reflection/TypeOf.h"

namespace Generic {

void RegisterReservedPlaceTypes() {
    Engine::RegisterUIControlsTypes();
    TypeModule("Game").Add<ReservedPlace, ReservedPlacePanel>("Generic.UI.Helpers.ReservedPlace");
}

}  // namespace Generic
