/*
 * Measures the children into slots, adds these up to report the group's own need, and later
 * measures again to place them. Along the direction the children share the length one after
 * another; across it each is fitted to the breadth by itself. Slots are not kept between passes,
 * so each pass sees the sizes that the children have by then.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

#include <algorithm>

namespace Engine {

/// What one child asks for along an axis, or all of them together.
struct LinearLayoutGroup::Slot {
    RectTransform* child = nullptr;
    // On an axis that the group does not control this is the child's present size, which `Place`
    // gives back to it unchanged.
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

LinearLayoutGroup::LinearLayoutGroup(Axis direction)
    : LayoutGroup(direction == Axis::Horizontal ? Alignment::Left : Alignment::Top),
      _direction(direction),
      _childForceExpandWidth(direction == Axis::Vertical),
      _childForceExpandHeight(direction == Axis::Horizontal) {}

bool LinearLayoutGroup::Controls(Axis axis) const {
    return axis == Axis::Horizontal ? _childControlWidth : _childControlHeight;
}

std::vector<LinearLayoutGroup::Slot> LinearLayoutGroup::MeasureChildren(Axis axis) const {
    const bool expands = axis == Axis::Horizontal ? _childForceExpandWidth : _childForceExpandHeight;
    std::vector<Slot> slots;
    for (RectTransform* child : LayoutChildren()) {
        const float present = Along(child->Size(), axis);
        const LayoutSize size = Controls(axis) ? LayoutRebuilder::Measure(*child, axis) : LayoutSize{.min = present};
        // A rect's own grow weight counts only along the direction, and goes before both the
        // measured weight and force expand.
        const bool grows = axis == _direction && child->Grow() > 0;
        slots.push_back(
            {child, size.Min(), size.Preferred(), grows ? child->Grow() : size.flexible.value_or(expands ? 1 : 0)});
    }
    return slots;
}

LinearLayoutGroup::Slot LinearLayoutGroup::Total(const std::vector<Slot>& slots, Axis axis) const {
    Slot total;
    for (const Slot& slot : slots) {
        if (axis == _direction) {
            // The first slot is told by its address, so that gaps come only between children.
            const float gap = &slot == &slots.front() ? 0 : _spacing;
            total.min += gap + slot.min;
            total.preferred += gap + slot.preferred;
            total.flexible += slot.flexible;
        } else {
            // Across, the children lie side by side, so the largest decides and no gaps count.
            total.min = std::max(total.min, slot.min);
            total.preferred = std::max(total.preferred, slot.preferred);
        }
    }
    return total;
}

void LinearLayoutGroup::CalculateInput(Axis axis) {
    const Slot total = Total(MeasureChildren(axis), axis);
    SetLayoutInput(axis, total.min, total.preferred);
}

void LinearLayoutGroup::Arrange(Axis axis) {
    axis == _direction ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

void LinearLayoutGroup::ArrangeAlong(Axis axis) {
    const std::vector<Slot> slots = MeasureChildren(axis);
    const Slot total = Total(slots, axis);
    const float spare = std::max(InnerSize(axis) - total.preferred, 0.f);
    const float sparePerWeight = total.flexible > 0 ? spare / total.flexible : 0;
    // How far the room reaches from the minimum to the preferred total: with 100 and 200, a room
    // of 150 gives 0.5, and each child gets halfway between its two sizes.
    const float comfort = InverseLerp(total.min, total.preferred, InnerSize(axis));

    // Flexible children use up the spare room, so they start right at the padding. Without them
    // the children are aligned as one block.
    float inset = StartOffset(axis, InnerSize(axis) - (total.flexible > 0 ? 0 : spare));
    for (const Slot& slot : slots) {
        // Two children that prefer 100 each, with weights 1 and 3 in a room of 300 without
        // spacing, share the spare 100 at 25 per weight and get 125 and 175.
        const float room = Lerp(slot.min, slot.preferred, comfort) + slot.flexible * sparePerWeight;
        Place(slot, axis, inset, room);
        inset += room + _spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
    const float breadth = InnerSize(axis);
    for (const Slot& slot : MeasureChildren(axis)) {
        // The minimum wins even where it is wider than the group.
        const float room = std::max(slot.min, slot.flexible > 0 ? breadth : std::min(breadth, slot.preferred));
        Place(slot, axis, StartOffset(axis, room), room);
    }
}

void LinearLayoutGroup::Place(const Slot& slot, Axis axis, float inset, float room) const {
    // A child that is not controlled keeps its size and is aligned within the room set aside for
    // it.
    const float size = Controls(axis) ? room : slot.min;
    slot.child->SetInsetAndSize(axis, inset + (room - size) * AlignmentOn(axis), size);
}

}  // namespace Engine
