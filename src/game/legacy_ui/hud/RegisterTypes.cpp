/*
 * Registers the HUD's component types in the "Game" type module under the name "GameUI", after the
 * UI helper types and the battle panel types have been registered by their own functions.
 */
#include "game/legacy_ui/hud/RegisterTypes.h"

#include "game/legacy_ui/base/helpers/RegisterTypes.h"
#include "game/legacy_ui/hud/CharacterChangeCooldownHelper.h"
#include "game/legacy_ui/hud/CharactersCirclePanel.h"
#include "game/legacy_ui/hud/KillCountPanel.h"
#include "game/legacy_ui/hud/NotificationPanel.h"
#include "game/legacy_ui/hud/SpellSlotsPanel.h"
#include "game/legacy_ui/hud/TimePanels.h"
#include "game/legacy_ui/hud/WorldDirectionIndicators.h"
#include "game/view/panels/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterHudTypes() {
    Generic::RegisterUIHelperTypes();
    GameLogic::RegisterBattlePanelTypes();
    // WorldDirectionIndicator is not in the list: it is a plain struct without a REFLECT block,
    // held by WorldDirectionIndicators in a vector.
    TypeModule("Game")
        .Add<KillCountPanel, TimeBarPanel, TimeTextPanel, TimeBarEventPanel, SpellSlotsPanel, CharacterCircleHandler,
             TransitionHandler, CharactersCirclePanel, CharacterChangeCooldownHelper, NotificationPanel,
             WorldDirectionIndicators>("GameUI");
}

}  // namespace GameUI
