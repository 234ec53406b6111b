#pragma once

namespace GameLogic {

void RegisterParticleTextTypes();

}  // namespace GameLogic
