#pragma once

namespace GameLogic {

void RegisterStatInfoTypes();

}  // namespace GameLogic
