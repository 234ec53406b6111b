#pragma once

namespace GameLogic {

/// All that a spell's file can name.
void RegisterSpellTypes();

}  // namespace GameLogic
