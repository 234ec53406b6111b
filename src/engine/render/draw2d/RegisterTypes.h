#pragma once

namespace Engine {

/// Registers the kinds of texture, and teaches the content loader ".png" and ".svg".
void RegisterDraw2DTypes();

}  // namespace Engine
