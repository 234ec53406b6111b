/*
 * Makes the battle screens, and the helpers and panels that go with them, known to reflection in
 * the module "Game" under "GameUI". Cards, the HUD, touch input and level-up each have a
 * registration function of their own, called from here first, so a caller needs this one call for
 * the whole set.
 */
#include "game/legacy_ui/battle/RegisterTypes.h"

#include "game/legacy_ui/battle/AuthScreen.h"
#include "game/legacy_ui/battle/GameScreen.h"
#include "game/legacy_ui/battle/OutcomeScreens.h"
#include "game/legacy_ui/battle/PausePanels.h"
#include "game/legacy_ui/battle/PauseScreen.h"
#include "game/legacy_ui/battle/SavingNotice.h"
#include "game/legacy_ui/battle/SettingsScreen.h"
#include "game/legacy_ui/cards/RegisterTypes.h"
#include "game/legacy_ui/hud/RegisterTypes.h"
#include "game/legacy_ui/input/RegisterTypes.h"
#include "game/legacy_ui/level_up/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterBattleScreenTypes() {
    RegisterCardTypes();
    RegisterHudTypes();
    RegisterTouchInputTypes();
    RegisterLevelUpTypes();
    TypeModule("Game")
        .Add<AuthScreen, GameScreen, PauseScreen, DefeatScreen, VictoryScreen, StepCompleteScreen, SettingsScreen,
             SavingNotice, OpenSettingsHelper, GameCharacterCardInfo, SquadInfoPanel, GameSpellsInfoPanel,
             LossWarningHelper>("GameUI");
}

}  // namespace GameUI
