#pragma once

namespace GameUI {

void RegisterSpellWidgetTypes();

}  // namespace GameUI
