#include "engine/ui/core/RectMask.h"

#include "engine/ui/core/Canvases.h"

namespace Engine {

void RectMask::Modify(CanvasState& state) const {
    const auto corners = GetRectTransform().WorldCorners();
    const Vec2 low = state.view * Vec4(corners[0], 1);
    const Vec2 high = state.view * Vec4(corners[2], 1);
    state.ClipTo(Rect::FromMinMax(glm::min(low, high), glm::max(low, high)));
}

}  // namespace Engine
