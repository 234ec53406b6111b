/*
 * Registers the card widgets for reflection in the module "Game" under the namespace "GameUI",
 * right after the resource panel types, which it registers by a call of its own.
 */
#include "game/legacy_ui/cards/RegisterTypes.h"

#include "game/legacy_ui/cards/ChangeIndicatorHelper.h"
#include "game/legacy_ui/cards/CharacterInfoPanels.h"
#include "game/legacy_ui/resources/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterCardTypes() {
    RegisterResourcePanelTypes();
    TypeModule("Game")
        .Add<ChangeIndicatorHelper, CharacterLevelPanelHelper, CharacterCardHelper, CharacterShortInfoPanel,
             CharacterFullInfoPanel, CharacterInfoPanel>("GameUI");
}

}  // namespace GameUI
