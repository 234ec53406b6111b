/*
 * Decides when a battle is won and tells the rest of the game. At the start it builds one checker
 * for each condition of the level. Each checker reports back here, and when all are complete the
 * step or the level is won. Every win first passes `TrySecure`, which either rules out a later
 * defeat or stores the win until the defeat is lifted.
 */
#include "game/battle/world/GameCompletionStatePart.h"

#include <algorithm>

#include "corvantis/messaging/Messenger.h"
#include "corvantis/services/QLog.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/config/levels/LevelConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/LocationLevelEvents.h"

using namespace Corvantis;
using namespace Ostrevan;

namespace GameLogic {

namespace {

struct WinEvents {
    Event<> game;
    Event<> step;
};

}  // namespace

Event<>& GameCompletionStatePart::WinGameEvent() {
    return Static<WinEvents>().game;
}

Event<>& GameCompletionStatePart::WinStepEvent() {
    return Static<WinEvents>().step;
}

void GameCompletionStatePart::LateInitialize() {
    _levelConfig = &ServiceLocator<const LevelConfig>::Require();
    _defeatLifted = ServiceLocator<PlayerStatePart>::Require().DefeatLifted.Subscribe(
        this, &GameCompletionStatePart::OnDefeatLifted);
}

void GameCompletionStatePart::OnGameStart() {
    QLog::Log(this, _levelConfig->Name());
    // A level without conditions gets no checkers, so nothing here triggers a win, and only a
    // direct call to the win methods does.
    for (const auto& condition : _levelConfig->levelData.competeLevelConditions)
        _conditionCheckers.push_back(CreateChecker(condition.get()));
}

void GameCompletionStatePart::WinGameStage() {
    QLog::Log(this, "");
    // The last step hands over before `TrySecure`, so a postponed win is stored as `WinGame` and
    // not as a step.
    if (!_levelConfig->levelData.nextLevelStep) return WinGame();
    if (!TrySecure(&GameCompletionStatePart::WinGameStage)) return;
    Messenger::Send(VictoryMessage{.isStep = true, .levelConfig = _levelConfig});
    WinStepEvent().Invoke();
}

void GameCompletionStatePart::WinGame() {
    if (!TrySecure(&GameCompletionStatePart::WinGame)) return;
    // The model is sent the result before the message and the event go out, so their handlers run
    // after it.
    GameMeta::GameModelHandler::SendEvent(
        ChangeActiveLevelStatusEvent(ActiveLevelStatus::PlayerVictory, EventPriority::Immediately));
    Messenger::Send(VictoryMessage{.isStep = false, .levelConfig = _levelConfig});
    WinGameEvent().Invoke();
}

std::unique_ptr<IConditionChecker> GameCompletionStatePart::CreateChecker(
    const ICompeteLevelCondition* conditionConfig) {
    const Action onCompleted{this, &GameCompletionStatePart::OnConditionCompleted};
    // A cast of a null pointer gives null, so a missing condition falls through both casts to the
    // throw below.
    if (const auto* time = dynamic_cast<const TimeCompleteLevelCondition*>(conditionConfig)) {
        return std::make_unique<TimeConditionCheckerChecker>(onCompleted, static_cast<float>(time->time));
    }
    if (const auto* mobs = dynamic_cast<const DestroyMobCompleteLevelCondition*>(conditionConfig)) {
        return std::make_unique<MobDestroyConditionChecker>(onCompleted, Require(mobs->config, "mob to destroy"),
                                                            mobs->count);
    }
    throw OutOfRangeException("A level condition is missing or of an unknown kind: conditionConfig.");
}

void GameCompletionStatePart::OnConditionCompleted() {
    // All checkers are counted afresh, so they may complete in any order: with two, the first
    // report logs 1/2 and the second 2/2, which wins. A mob condition with a count of 0 is
    // included as met, but does not start this check itself.
    const int completed = static_cast<int>(std::ranges::count_if(_conditionCheckers, &IConditionChecker::IsCompleted));
    QLog::LogFormat(this, "{0}/{1}", completed, CountOf(_conditionCheckers));
    if (completed == CountOf(_conditionCheckers)) WinGameStage();
}

bool GameCompletionStatePart::TrySecure(Win win) {
    PlayerStatePart& player = ServiceLocator<PlayerStatePart>::Require();
    // Both must hold: if a squad member is alive, the win goes through. Only one win is kept, so a
    // later one replaces it.
    if (player.IsPlayerDefeated() && !player.squadData.HasAliveCharacters()) {
        _postponedWin = win;
        return false;
    }
    player.RuleOutDefeat();
    return true;
}

void GameCompletionStatePart::OnDefeatLifted() {
    // The slot is cleared before the win runs. The win asks `TrySecure` again, and if it is
    // refused once more, what it stores there must not be wiped afterwards.
    if (const Win win = std::exchange(_postponedWin, nullptr)) (this->*win)();
}

}  // namespace GameLogic
