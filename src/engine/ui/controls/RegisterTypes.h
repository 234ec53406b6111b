#pragma once

namespace Engine {

/// With the libraries below it, this is the whole UI toolkit.
void RegisterUIControlsTypes();

}  // namespace Engine
