#pragma once

namespace GameLogic {

void RegisterSpellPatternTypes();

}  // namespace GameLogic
