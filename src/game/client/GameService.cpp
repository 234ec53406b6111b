/*
 * Turns requests to play into events for the player's model and state changes of the game flow.
 * Going into battle only asks the flow; the mode follows when the flow reports its new state, and
 * _isDemo, set beforehand, decides whether that battle counts as a demo. Leaving a battle for the
 * menu ends the active run, except where a demo gives way to a level whose run has already begun.
 */
#include "game/client/GameService.h"

#include "corvantis/services/QLog.h"
#include "game/battle/setup/SettingsStatePart.h"
#include "game/config/levels/LevelConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/LocationLevelEvents.h"
#include "interop/rules/LocationLevelsModelConfig.h"

using namespace Corvantis;
using namespace GameLogic;
using namespace Ostrevan;
using GameMeta::GameModelHandler::RequireGameModel;
using GameMeta::GameModelHandler::SendEvent;

namespace Game {
namespace {

const LocationLevelsGameModel& SharedLevelsModel() {
    return RequireGameModel().LocationLevelsGameModel;
}

}  // namespace

GameService::GameService() : _fsm(ServiceLocator<IGameFlow>::Require()) {
    // The flow may already be in some state, whose change will not be reported again, so the mode
    // is worked out from it here.
    UpdateMode(_fsm.CurrentState());
    _stateChanged = _fsm.SubscribeStateChanged({this, &GameService::OnStateChanged});
}

const LevelClientModel* GameService::Selected() const {
    return _levels.Find(SharedLevelsModel().SelectedLevelIndex);
}

const LevelClientModel* GameService::Activated() const {
    const auto& active = SharedLevelsModel().ActiveLevel;
    return active ? _levels.Find(active->ActiveLevelIndex) : nullptr;
}

const LevelClientModel* GameService::Last() const {
    // The number of levels won is also the index of the next one: after 3 wins it is index 3, the
    // fourth level.
    return _levels.Find(LocationLevelsModelConfig::Current().SanitizeLevelIndex(PassedLevelsCount()));
}

int GameService::PassedLevelsCount() const {
    return SharedLevelsModel().PassedLevelsCount;
}

bool GameService::Play(const LevelClientModel& model) {
    // Fetched before any event is sent, because it throws for a level missing from the settings,
    // and the model is then still unchanged.
    const LevelConfig& level = model.Config();
    TryEndActiveLevel();

    // Selecting the selected level is refused too, so only the outcome tells.
    SendEvent(SelectLevelEvent(model.Index()));
    if (SharedLevelsModel().SelectedLevelIndex != model.Index() || !SendEvent(PlaySelectedLevelEvent())) {
        QLog::LogError(this, "Can't play selected level");
        return false;
    }

    // Set before the demo is stopped, as the flow may report the menu at once. Without it
    // OnStateChanged would end the run started just above.
    _isLeavingDemoForLevel = _mode == GameMode::Demo;
    TryStopDemo();
    _isDemo = false;
    Play({.levelToLoad = &level}, {});
    return true;
}

void GameService::Play(GameWorldSettings settings, Action loadedCallback) {
    _fsm.GoToCore({std::move(settings), std::move(loadedCallback)});
}

bool GameService::PlayDemo(GameWorldSettings settings, Action loadedCallback) {
    // The interface outlives the flow by a few frames when the game quits, and may still ask for one.
    if (_fsm.CurrentState() == GameStates::Deinitialized) return false;
    if (_mode == GameMode::Core) {
        QLog::LogError(this, "Trying to play demo in default game mode!");
        return false;
    }
    // Must precede the request, since UpdateMode reads it when the battle state arrives.
    _isDemo = true;
    Play(std::move(settings), std::move(loadedCallback));
    return true;
}

void GameService::Stop() {
    _isDemo = false;
    _fsm.GoToMainMenu();
}

void GameService::TryStopDemo() {
    if (_mode == GameMode::Demo) Stop();
}

std::optional<CorePayload> GameService::TryGetFirstPayload() {
    if (RequireGameModel().StatisticGameModel.GamesCount() != 0) return std::nullopt;

    TryEndActiveLevel();
    // No level is selected here, so the run is of whichever one the model has selected. A refusal
    // is logged and the payload is still returned.
    if (!SendEvent(PlaySelectedLevelEvent())) QLog::LogError(this, "Error on play selected level!");
    return CorePayload{.settings = {.levelToLoad = &SettingsStatePart::GetLevelToLoad()}};
}

void GameService::TryFill() {
    const auto* config = ServiceLocator<const LocationLevelsModelConfig>::Instance();
    // Filled once: later changes of state keep the same level models, and pointers to them stay
    // good.
    if (config && _levels.Length() == 0) _levels = ClientModelList<LevelClientModel>(CountOf(config->locationLevels));
}

void GameService::UpdateMode(GameStates state) {
    TryFill();
    const GameMode battleMode = _isDemo ? GameMode::Demo : GameMode::Core;
    const GameMode mode = state == GameStates::Core ? battleMode : GameMode::None;
    // The new mode is stored before the event, so a listener that asks for Mode() gets it. A
    // battle that follows another of the same kind raises nothing.
    if (std::exchange(_mode, mode) != mode) ModeChanged.Invoke(mode);
}

void GameService::OnStateChanged(GameStates previous, GameStates current) {
    const bool isBackFromBattle = previous == GameStates::Core && current == GameStates::MainMenu;
    // The flag is used up only on a return from battle to the menu. Core following Core, as
    // between steps of a level, does not end the run. The event goes out before UpdateMode, so
    // listeners of ModeChanged find the run already ended.
    if (isBackFromBattle && !std::exchange(_isLeavingDemoForLevel, false)) SendEvent(EndActiveLevelEvent());
    UpdateMode(current);
}

void GameService::TryEndActiveLevel() {
    if (!SharedLevelsModel().ActiveLevel) return;
    // A run of a level that the rules no longer have must end too, or no other could start.
    const LevelClientModel* level = Activated();
    QLog::LogError(this, "Already has an active game! (selected level: " + (level ? level->Config().Name() : ""));
    SendEvent(EndActiveLevelEvent());
}

}  // namespace Game
