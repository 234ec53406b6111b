#pragma once

namespace GameUI {

void RegisterMenuWidgetTypes();

}  // namespace GameUI
