#pragma once

namespace GameLogic {

void RegisterSpellActionTypes();

}  // namespace GameLogic
