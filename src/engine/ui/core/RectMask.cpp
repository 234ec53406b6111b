#include "engine/ui/core/RectMask.h"

#include "engine/ui/core/Canvases.h"

namespace Engine {

void RectMask::Modify(CanvasState& state) const {
    const auto corners = GetRectTransform().WorldCorners();
    const Vec2 low = state.view * Vec4(corners[0], 1);
    const Vec2 high = state.view * Vec4(corners[2], 1);
    // An axis that it leaves alone keeps the clip from above.
    const glm::bvec2 clips(_clipsHorizontally, _clipsVertically);
    const Vec2 min = glm::mix(state.clip.Min(), glm::min(low, high), clips);
    const Vec2 max = glm::mix(state.clip.Max(), glm::max(low, high), clips);
    state.ClipTo(Rect::FromMinMax(min, max));
}

}  // namespace Engine
