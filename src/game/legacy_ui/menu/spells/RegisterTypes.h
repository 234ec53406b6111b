#pragma once

namespace GameUI {

void RegisterSpellsMenuPartTypes();

}  // namespace GameUI
