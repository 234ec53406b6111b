#pragma once

namespace GameUI {

void RegisterCardTypes();

}  // namespace GameUI
