/*
 * Clears the greyscale flag in the canvas state that it is handed.
 */
#include "infrastructure/ui/components/ColorKeeper.h"

#include "engine/ui/core/Canvases.h"

namespace Infrastructure {

void ColorKeeper::Modify(Engine::CanvasState& state) const {
    state.greyscale = false;
}

}  // namespace Infrastructure
