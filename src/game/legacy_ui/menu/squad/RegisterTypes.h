#pragma once

namespace GameUI {

void RegisterSquadMenuPartTypes();

}  // namespace GameUI
