#pragma once

namespace GameLogic {

void RegisterSpellDamageTypes();

}  // namespace GameLogic
