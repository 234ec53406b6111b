#pragma once

namespace Game {

void RegisterBootTypes();

}  // namespace Game
