#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Math.h"

/// The surface that the game is drawn on, in pixels from its bottom left corner.
namespace Engine::Screen {

inline constexpr IVec2 DEFAULT_SIZE{540, 960};

[[nodiscard]] IVec2 Size();
[[nodiscard]] int Width();
[[nodiscard]] int Height();
/// The part that nothing covers, where the screens are laid out: in a window, all of it but the top that the game
/// covers itself.
[[nodiscard]] Rect SafeArea();
/// Keeps that many pixels at the top for what the game shows over every screen, such as a notice, so that the screens
/// make room for it below; 0 gives them back. At least a pixel is left to the screens.
void CoverTop(int pixels);

[[nodiscard]] Event<IVec2>& Resized();
/// Raised after every change of the safe area, by a resize or by a cover.
[[nodiscard]] Event<>& SafeAreaChanged();
/// For the host. Each side is at least one pixel.
void ReportSize(IVec2 size);

}  // namespace Engine::Screen
