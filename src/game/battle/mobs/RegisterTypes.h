#pragma once

namespace GameLogic {

void RegisterMobTypes();

}  // namespace GameLogic
