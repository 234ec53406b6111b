/*
 * Connects the events and buttons of three end-of-battle screens to their handlers. Defeat and
 * victory open through ShowAfterChoice, while the step screen leads on to the next step and
 * carries a save along. Each override of OnShow or OnClickMenu also calls the PauseScreenBase
 * version, which does the shared part of the work.
 */
#include "game/legacy_ui/battle/OutcomeScreens.h"

#include "corvantis/messaging/Messenger.h"
#include "game/battle/squad/GameStatisticsStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/world/BetweenLevelSave.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "game/battle/world/StepChangePart.h"
#include "game/config/levels/LevelConfig.h"
#include "game/legacy_ui/resources/ProgressQueries.h"
#include "game/messages/Messages.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/LocationLevelEvents.h"
#include "interop/model/LocationLevelsGameModel.h"
#include "interop/rules/LocationLevelsModelConfig.h"

using namespace Corvantis;
using namespace GameLogic;
using namespace Ostrevan;

namespace GameUI {

void DefeatScreen::OnInitialize() {
    Listen(PlayerStatePart::PlayerDefeated(), {this, &DefeatScreen::ShowAfterChoice});
    Bind(surrenderButtons, {this, &DefeatScreen::OnClickMenu});
    Bind(reviveButtons, {this, &DefeatScreen::OnClickRevive});
}

void DefeatScreen::OnShow() {
    PauseScreenBase::OnShow();
    const ActiveLevel* run = ProgressQueries::ActiveLevel();
    for (const auto& button : reviveButtons) {
        // The run's revive count selects the cost, so after two revives each button is given 2.
        // Without an active run it is given NO_INDEX.
        button->ShowNextOf(LocationLevelsModelConfig::Current().reviveCharacterCosts,
                           run ? run->RevivesCount : NO_INDEX);
    }
}

void DefeatScreen::OnClickMenu() {
    Messenger::Send(PlayerSurrenderMessage{});
    PauseScreenBase::OnClickMenu();
}

void DefeatScreen::OnClickRevive() {
    // The model must accept the event before anything in the battle changes. If it does not, the
    // squad stays fallen and the screen stays open.
    if (!GameMeta::GameModelHandler::SendEvent(RevivePlayerEvent(EventPriority::Passive))) return;
    ServiceLocator<PlayerStatePart>::Require().ReviveSquad();
    OnClickContinue();
}

void VictoryScreen::OnInitialize() {
    Listen(GameCompletionStatePart::WinGameEvent(), {this, &VictoryScreen::ShowAfterChoice});
    Bind(menuButtons, {this, &VictoryScreen::OnClickMenu});
}

void StepCompleteScreen::OnInitialize() {
    Listen(nextStepButton->OnClickEvent, {this, &StepCompleteScreen::OnClickNextStep});
    Bind(menuButtons, {this, &StepCompleteScreen::OnClickMenu});
}

void StepCompleteScreen::OnShow() {
    PauseScreenBase::OnShow();
    // Require throws if the statistics part is absent, so this screen can only be shown where one
    // is registered.
    ServiceLocator<GameStatisticsStatePart>::Require().OnStepCompleteScreenOpened();
}

void StepCompleteScreen::OnClickMenu() {
    PauseScreenBase::OnClickMenu();
    // Looked up after the base has handled the click, and allowed to be absent by then.
    if (const auto* statistics = ServiceLocator<GameStatisticsStatePart>::Instance())
        statistics->OnStepCompleteScreenClosed();
}

void StepCompleteScreen::OnClickNextStep() {
    const LevelConfig* next = ServiceLocator<const LevelConfig>::Require().levelData.nextLevelStep;
    // Save runs while the arguments are built, so before Play begins. The callback holds that
    // result and hands it to whichever StepChangePart is registered when it is called.
    Play({.levelToLoad = next},
         [save = BetweenLevelSave::Save()] { ServiceLocator<StepChangePart>::Require().save = save; });
}

}  // namespace GameUI
