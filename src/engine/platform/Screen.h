#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Math.h"

/// The surface that the game is drawn on, in pixels from its bottom left corner.
namespace Engine::Screen {

inline constexpr IVec2 DEFAULT_SIZE{540, 960};

[[nodiscard]] IVec2 Size();
[[nodiscard]] int Width();
[[nodiscard]] int Height();
/// The part that nothing covers: in a window, all of it.
[[nodiscard]] Rect SafeArea();

[[nodiscard]] Event<IVec2>& Resized();
/// For the host. Each side is at least one pixel.
void ReportSize(IVec2 size);

}  // namespace Engine::Screen
