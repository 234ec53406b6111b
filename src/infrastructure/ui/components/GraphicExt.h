#pragma once

#include <ranges>

#include "engine/ui/core/Graphic.h"

namespace Infrastructure::GraphicExt {

/// Passes over a graphic that is missing.
inline void SetAlpha(Engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
}

/// For handles or pointers to graphics.
void SetAlpha(const std::ranges::range auto& graphics, float alpha) {
    for (Engine::Graphic* graphic : graphics) SetAlpha(graphic, alpha);
}

}  // namespace Infrastructure::GraphicExt
