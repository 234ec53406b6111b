#pragma once

namespace GameLogic {

void RegisterInteractionTypes();

}  // namespace GameLogic
