/*
 * Takes the game through its start and its quitting and checks where the player lands. The tests
 * launch through the fixture, step frames or wait for a screen, then look at the running game's
 * services, model or texts. A second launch within a test goes on from what the first one left
 * saved.
 */
#include "corvantis/services/ServiceLocator.h"
#include "e2e/GameTest.h"
#include "engine/platform/Application.h"
#include "game/app/boot/Bootstrap.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "game/client/GameService.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/screens/common/EntryIds.h"
#include "infrastructure/content/ContentManager.h"
#include "interop/model/GameModel.h"

using namespace Corvantis;
using namespace Game;
using namespace GameUI;

namespace {

using Boot = GameTest;

TEST_F(Boot, ANewPlayerGoesIntoBattleUntilOneIsFinished) {
    Launch();
    WaitForScreen(ScreenType::LOADING);
    Run(0.5f);
    Screenshot("loading");
    WaitForScreen(ScreenType::HUD);
    Screenshot("first_battle");

    LaunchIntoBattle();
    ServiceLocator<GameService>::Require().Stop();
    WaitForScreen(ScreenType::LOADING);
    WaitForScreen(ScreenType::MAIN_MENU);
    Screenshot("main_menu");

    // Stopping the battle counts as finishing it: this launch leads to the menu, where the first
    // led to the HUD.
    Launch();
    WaitForScreen(ScreenType::MAIN_MENU);
}

TEST_F(Boot, AFirstVictoryThatTheQuitLeftOnScreenStillCounts) {
    LaunchIntoBattle();
    ServiceLocator<GameLogic::GameCompletionStatePart>::Require().WinGame();
    // The first level's choice, still open, comes first.
    ClickWhenPressable("Cards/Card");
    WaitForText("To the menu");

    // The button is waited for but never pressed, so the victory has to count without it, and only
    // once.
    Launch();
    WaitForScreen(ScreenType::MAIN_MENU);
    const Ostrevan::GameModel& model = GameMeta::GameModelHandler::RequireGameModel();
    EXPECT_EQ(model.StatisticGameModel.VictoryCount, 1);
    EXPECT_EQ(model.LocationLevelsGameModel.PassedLevelsCount, 1);
}

TEST_F(Boot, QuittingAtAnyMomentStopsTheApplicationAndTheNextLaunchWorks) {
    for (const int frames : {1, 2, 3, 4, 5, 6, 7, 8, 10, 14, 30, 90}) {
        Launch();
        Frames().StepFrames(frames, FRAME);
        Engine::Application::ReportQuitting();
        // No frame runs between the quit and this check, so the shutdown has to be complete when
        // `ReportQuitting` returns.
        EXPECT_EQ(Bootstrap::Instance()->State(), AppStates::Deinitialized) << "after frame " << frames;
    }
    LaunchIntoMenu();
}

TEST_F(Boot, DestroyingTheEntryObjectInBattleStillUndoesTheBootTasks) {
    LaunchIntoBattle();
    Engine::Destroy(Bootstrap::Instance()->GetSceneObject());
    WaitFor("the services to end", [] { return !Infrastructure::ContentManager::IsInitialized(); }, 1);
}

TEST_F(Boot, QuickChangesOfModeEndOnTheScreenOfTheLastOne) {
    LaunchIntoMenu();
    GameService& service = ServiceLocator<GameService>::Require();
    service.Play(service[0]);
    Run(0.5f);
    service.Stop();
    Run(0.7f);
    EXPECT_NE(UI().TryFindText("Loading…"), nullptr);
    WaitForScreen(ScreenType::MAIN_MENU);
    // The menu has to stay: a battle still loading from `Play` could otherwise replace it late.
    Run(2);
    WaitForScreen(ScreenType::MAIN_MENU);
}

}  // namespace
