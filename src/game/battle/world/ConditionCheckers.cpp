/*
 * Turns battle events into completed level conditions. Each checker subscribes when it is built,
 * compares what arrives with its goal and calls back once. Neither has a separate flag for
 * completion: one reads it from its subscription, the other from its remaining count.
 */
#include "game/battle/world/ConditionCheckers.h"

#include "game/battle/mobs/MobGeneratorStatePart.h"
#include "game/battle/time/TimeStatePart.h"

using Corvantis::ServiceLocator;

namespace GameLogic {

TimeConditionCheckerChecker::TimeConditionCheckerChecker(Action onConditionCompleted, float time)
    : _onConditionCompleted(std::move(onConditionCompleted)),
      _time(time),
      _timeChanged(ServiceLocator<TimeStatePart>::Require().SubscribeTimeChangedEvent(
          {this, &TimeConditionCheckerChecker::OnTimeChanged})) {}

void TimeConditionCheckerChecker::OnTimeChanged(float time) {
    if (time < _time) return;
    // Disposing comes first because `IsCompleted` reads the subscription. The callback counts the
    // completed checkers, and would otherwise miss this one.
    _timeChanged.Dispose();
    _onConditionCompleted();
}

MobDestroyConditionChecker::MobDestroyConditionChecker(Action onConditionCompleted, const MobCharacterConfig& mobConfig,
                                                       int count)
    : _onConditionCompleted(std::move(onConditionCompleted)),
      _mobConfig(mobConfig),
      _count(count),
      _mobDestroyed(ServiceLocator<MobGeneratorStatePart>::Require().MobDestroyed.Subscribe(
          this, &MobDestroyConditionChecker::OnMobDestroyed)) {}

void MobDestroyConditionChecker::OnMobDestroyed(MobCharacter mob) {
    // Mobs are matched by the address of their config data, not by its content. Once the count is
    // 0 further deaths are ignored, so it does not go negative.
    if (IsCompleted() || mob.config != &_mobConfig.mobCharacterConfigData) return;
    if (--_count == 0) _onConditionCompleted();
}

}  // namespace GameLogic
