#pragma once

namespace GameLogic {

void RegisterViewHelperTypes();

}  // namespace GameLogic
