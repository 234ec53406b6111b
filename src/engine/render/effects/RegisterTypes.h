#pragma once

namespace Engine {

/// Registers all of drawing: textures, cameras, meshes, effects and animation.
void RegisterEffectsTypes();

}  // namespace Engine
