#pragma once

#include "game/battle/characters/Character.h"
#include "runtime/core/Event.h"

namespace GameLogic {

struct MobCharacterConfig;

/// Watches one condition of a level for as long as it lives, and calls back once, when that is met.
class IConditionChecker {
public:
    IConditionChecker() = default;
    IConditionChecker(const IConditionChecker&) = delete;
    IConditionChecker& operator=(const IConditionChecker&) = delete;
    virtual ~IConditionChecker() = default;

    [[nodiscard]] virtual bool IsCompleted() const = 0;
};

class TimeConditionCheckerChecker final : public IConditionChecker {
public:
    TimeConditionCheckerChecker(Action onConditionCompleted, float time);

    [[nodiscard]] bool IsCompleted() const override { return !_timeChanged; }

private:
    void OnTimeChanged(float time);

    Action _onConditionCompleted;
    float _time;
    Subscription _timeChanged;
};

/// With a count of 0 it is completed from the start, and never calls back.
class MobDestroyConditionChecker final : public IConditionChecker {
public:
    MobDestroyConditionChecker(Action onConditionCompleted, const MobCharacterConfig& mobConfig, int count);

    [[nodiscard]] bool IsCompleted() const override { return _count == 0; }

private:
    void OnMobDestroyed(MobCharacter mob);

    Action _onConditionCompleted;
    const MobCharacterConfig& _mobConfig;
    int _count;
    Subscription _mobDestroyed;
};

}  // namespace GameLogic
