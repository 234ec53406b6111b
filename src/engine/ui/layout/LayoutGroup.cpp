/*
 * Gives the arranging groups their shared arithmetic: which children count, what size to report
 * with padding, and where content starts within it. The reported sizes are kept per axis until the
 * next calculation.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children = GetRectTransform().ActiveChildren();
    std::erase_if(children, [](const RectTransform* child) {
        const auto* element = child->GetComponent<LayoutElement>();
        return element && element->Enabled() && element->IgnoreLayout();
    });
    return children;
}

void LayoutGroup::SetLayoutInput(Axis axis, float min, float preferred) {
    const float padding = Along(_padding.Total(), axis);
    _sizes[static_cast<size_t>(axis)] = {.min = min + padding, .preferred = preferred + padding};
}

float LayoutGroup::InnerSize(Axis axis) const {
    return Along(GetRectTransform().Size() - _padding.Total(), axis);
}

float LayoutGroup::StartOffset(Axis axis, float size) const {
    // With 300 inside the padding and content of 100, centring adds (300 - 100) * 0.5 = 100.
    // Content larger than the room gives a negative share, so it sticks out on the side away from
    // its alignment.
    return Along(_padding.TopLeft(), axis) + (InnerSize(axis) - size) * AlignmentOn(axis);
}

float LayoutGroup::AlignmentOn(Axis axis) const {
    const Vec2 point = PointOf(_childAlignment);
    // The point's y counts up from the bottom, but insets run down from the top.
    return axis == Axis::Horizontal ? point.x : 1 - point.y;
}

}  // namespace Engine
