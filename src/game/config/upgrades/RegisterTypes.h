#pragma once

namespace GameLogic {

void RegisterUpgradeConfigTypes();

}  // namespace GameLogic
