#pragma once

namespace GameLogic {

void RegisterViewEffectTypes();

}  // namespace GameLogic
