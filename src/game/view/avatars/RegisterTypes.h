#pragma once

namespace GameLogic {

void RegisterAvatarTypes();

}  // namespace GameLogic
