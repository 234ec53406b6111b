#pragma once

namespace Game {

void RegisterBootTaskTypes();

}  // namespace Game
