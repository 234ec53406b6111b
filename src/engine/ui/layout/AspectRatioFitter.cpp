/*
 * Derives one side of a rect from the other, or both from the parent's size. Both layout passes
 * run the same fit, so a side that changes in between is followed up.
 */
#include "engine/ui/layout/AspectRatioFitter.h"

namespace Engine {

LayoutSize AspectRatioFitter::GetLayoutSize(Axis axis) const {
    // Written as a negation so that a NaN ratio is turned away along with zero and negative ones.
    if (axis != Axis::Vertical || _aspectMode != AspectMode::WidthControlsHeight || !(_aspectRatio > 0)) return {};
    const float height = GetRectTransform().Size().x / _aspectRatio;
    return {.min = height, .preferred = height};
}

void AspectRatioFitter::Fit() const {
    if (!(_aspectRatio > 0)) return;
    RectTransform& rect = GetRectTransform();
    switch (_aspectMode) {
        case AspectMode::None: return;
        case AspectMode::WidthControlsHeight: return rect.SetSize(Axis::Vertical, rect.Size().x / _aspectRatio);
        case AspectMode::HeightControlsWidth: return rect.SetSize(Axis::Horizontal, rect.Size().y * _aspectRatio);
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: return FitToParent();
    }
}

void AspectRatioFitter::FitToParent() const {
    RectTransform& rect = GetRectTransform();
    if (!rect.ParentRect()) return;

    const Vec2 room = rect.ParentRect()->Size();
    const float widthAtFullHeight = room.y * _aspectRatio;
    // In a parent of 200 by 100 with ratio 1, full height needs a width of 100. That fits, so
    // fitting gives 100 by 100, while enveloping takes the full width and gives 200 by 200.
    const bool takesFullWidth = (widthAtFullHeight > room.x) == (_aspectMode == AspectMode::FitInParent);
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetAnchoredPosition(Vec2(0));
    rect.SetSize(takesFullWidth ? Vec2(room.x, room.x / _aspectRatio) : Vec2(widthAtFullHeight, room.y));
}

}  // namespace Engine
