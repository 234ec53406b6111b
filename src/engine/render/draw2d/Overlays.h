#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Math.h"

namespace Engine {

class Batch2D;

/// Flat drawing over the whole screen, after every camera.
namespace Overlays {

/// Raised once in each frame that is drawn, so never without a GL context. Handlers add to a batch that has been
/// begun at the screen's size, later subscribers on top; a handler that throws is logged.
[[nodiscard]] Event<Batch2D&>& Drawing();

/// Raises `Drawing` and submits the batch to the bound target. The frame renderer calls this.
void Draw(IVec2 screenSize);

}  // namespace Overlays
}  // namespace Engine
