#pragma once

#include <memory>
#include <vector>

#include "corvantis/world/WorldStatePart.h"
#include "game/battle/world/ConditionCheckers.h"

namespace GameLogic {

struct ICompeteLevelCondition;
struct LevelConfig;

struct VictoryMessage {
    /// Whether another step follows.
    bool isStep = false;
    const LevelConfig* levelConfig = nullptr;
};

/// Wins the step or the level when all its conditions are met. That does not stop the world: a screen does.
/// No defeat follows a win, and a win that comes while the squad is defeated waits for a revive.
class GameCompletionStatePart final : public Corvantis::WorldStatePart {
public:
    // Raised inside the tick. Their handlers stay from one battle to the next.
    [[nodiscard]] static Event<>& WinGameEvent();
    [[nodiscard]] static Event<>& WinStepEvent();

    void LateInitialize() override;
    void OnGameStart() override;
    void DeInitialize() override { _conditionCheckers.clear(); }

    /// Wins the step, and with the last one the level.
    void WinGameStage();
    /// Wins the level, whatever steps are left.
    void WinGame();
    void WinGameStageCheat() { WinGameStage(); }
    void WinGameCheat() { WinGame(); }

private:
    using Win = void (GameCompletionStatePart::*)();

    [[nodiscard]] std::unique_ptr<IConditionChecker> CreateChecker(const ICompeteLevelCondition* conditionConfig);
    void OnConditionCompleted();
    /// False when the squad is defeated; `win` is then tried again once it is not.
    [[nodiscard]] bool TrySecure(Win win);
    void OnDefeatLifted();

    const LevelConfig* _levelConfig = nullptr;
    std::vector<std::unique_ptr<IConditionChecker>> _conditionCheckers;
    Win _postponedWin = nullptr;
    Subscription _defeatLifted;
};

}  // namespace GameLogic
