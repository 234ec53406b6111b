#include "engine/ui/core/DesignFrame.h"

namespace Engine {

void DesignFrame::Fit(RectTransform& rect, Vec2 room) {
    const float scale = ScaleFor(room);
    if (!(scale > 0)) return;
    rect.SetLocalScale(Vec3(scale));
    rect.SetSize({glm::min(room.x / scale, MAX_WIDTH), room.y / scale});
}

void DesignFrame::OnEnable() {
    // Anchored over the whole parent, so that it hears when that is resized.
    GetRectTransform().Apply({});
    FitToParent();
}

void DesignFrame::FitToParent() {
    RectTransform& rect = GetRectTransform();
    if (Enabled() && rect.ParentRect()) Fit(rect, rect.ParentRect()->Size());
}

}  // namespace Engine
