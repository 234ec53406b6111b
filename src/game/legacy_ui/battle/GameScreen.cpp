#include "game/legacy_ui/battle/GameScreen.h"

#include "corvantis/world/World.h"
#include "engine/platform/Application.h"
#include "game/battle/driver/GameInitializer.h"
#include "game/battle/driver/GameRuntime.h"
#include "game/legacy_ui/battle/PauseScreen.h"
#include "generic/events/EngineEventHandler.h"

using Corvantis::ServiceLocator;
using GameLogic::GameRuntime;

namespace GameUI {
namespace {

bool IsLoading() {
    const auto* initializer = ServiceLocator<GameLogic::GameInitializer>::Instance();
    return initializer && initializer->CurrentState() == GameLogic::GameSceneState::Loading;
}

}  // namespace

void GameScreen::OnInitialize() {
    _subscriptions += pause->OnClickEvent.Subscribe(this, &GameScreen::ShowPause);
    _subscriptions += Generic::EngineEventHandler::ApplicationUnfocusEvent().Subscribe(this, &GameScreen::OnFocusLost);
    _subscriptions += Corvantis::World::OnGameStartEvent().Subscribe(this, &GameScreen::OnBattleStarted);
}

void GameScreen::Update() {
    // The focus as it stands, and not only as it goes: a loss that came while something held the battle still, as the
    // trader does until its "Fight on!" has been taken, or before the window ever had the focus, would otherwise leave
    // the battle to go on out of sight once that lets go.
    const auto* runtime = ServiceLocator<GameRuntime>::Instance();
    if (!Engine::Application::IsFocused() && runtime && runtime->IsUnderWay()) ShowPause();
}

void GameScreen::ShowPause() {
    // Between two battles there is nothing to show, and one that has ended is left to what it shows.
    const auto* runtime = ServiceLocator<GameRuntime>::Instance();
    if (runtime && runtime->HasBattle()) return ServiceLocator<PauseScreen>::Require().Show();
    _isPauseOwed = IsLoading();
}

void GameScreen::OnFocusLost() {
    // Only the battle that this screen lies over, where a spell's showcase in the menu is one too; and one that waits
    // for a choice, or has ended, already stands still, with what it shows on top.
    const auto* runtime = ServiceLocator<GameRuntime>::Instance();
    if (!GetSceneObject().ActiveSelf() || !runtime || (runtime->HasBattle() && !runtime->IsUnderWay())) return;
    ShowPause();
}

void GameScreen::OnBattleStarted() {
    // Unless the start itself waits for a choice, which holds the battle still.
    const auto* runtime = ServiceLocator<GameRuntime>::Instance();
    if (std::exchange(_isPauseOwed, false) && runtime && runtime->IsUnderWay()) ShowPause();
}

}  // namespace GameUI
