#pragma once

namespace GameLogic {

/// Registers all that the templates under "views/" use, but for the tiles and obstacles of the level configs.
void RegisterViewTypes();

}  // namespace GameLogic
