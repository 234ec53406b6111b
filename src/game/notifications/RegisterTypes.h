#pragma once

namespace Game {

void RegisterNotificationSchedulerTypes();

}  // namespace Game
