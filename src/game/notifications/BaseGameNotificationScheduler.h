#pragma once

#include "game/meta/holder/StartsWithModel.h"
#include "infrastructure/notifications/NotificationScheduler.h"

namespace Game {

/// Each is the id of a reminder and of its `NotificationEntry`.
namespace NotificationType {
inline constexpr const char* DAILY_REWARD = "DailyReward";
}  // namespace NotificationType

/// The base of the schedulers that read the player's progress.
using BaseGameNotificationScheduler = GameMeta::StartsWithModel<Infrastructure::NotificationScheduler>;

}  // namespace Game
