#pragma once

namespace Game {

void RegisterPresenterTypes();

}  // namespace Game
