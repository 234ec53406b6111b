#pragma once

namespace GameLogic {

void RegisterCharacterTypes();

}  // namespace GameLogic
