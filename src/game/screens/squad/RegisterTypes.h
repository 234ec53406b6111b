#pragma once

namespace GameUI {

void RegisterSquadMenuTypes();

}  // namespace GameUI
