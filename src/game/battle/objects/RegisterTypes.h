#pragma once

namespace GameLogic {

void RegisterInteractionObjectTypes();

}  // namespace GameLogic
