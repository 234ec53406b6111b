#pragma once

namespace GameUI {

void RegisterSpellScreenTypes();

}  // namespace GameUI
