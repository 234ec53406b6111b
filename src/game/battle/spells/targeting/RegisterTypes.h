#pragma once

namespace GameLogic {

void RegisterSpellTargetingTypes();

}  // namespace GameLogic
