/*
 * Sets the rect's size on each axis that is switched on to what its content prefers, in that
 * axis's layout pass.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

namespace Engine {

void ContentSizeFitter::SetLayoutHorizontal() {
    if (_width) Fit(Axis::Horizontal);
}

void ContentSizeFitter::SetLayoutVertical() {
    if (_height) Fit(Axis::Vertical);
}

void ContentSizeFitter::Fit(Axis axis) const {
    RectTransform& rect = GetRectTransform();
    rect.SetSize(axis, LayoutRebuilder::MeasureContent(rect, axis).Preferred());
}

}  // namespace Engine
