#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Lines its children up. Each gets its minimum, even if that overflows; then its preferred size as far as the room
/// goes; then a share of the rest by its flexible weight. By default they fill the group's breadth but not its length.
class LinearLayoutGroup : public LayoutGroup {
public:
    [[nodiscard]] float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetLayoutProperty(_spacing, spacing); }

    /// When off, a child keeps the size that it has, and is only moved.
    [[nodiscard]] bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool control) { SetLayoutProperty(_childControlWidth, control); }
    [[nodiscard]] bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool control) { SetLayoutProperty(_childControlHeight, control); }

    /// Makes every child flexible, except one whose rect was given a size or that has a weight of its own.
    [[nodiscard]] bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool expand) { SetLayoutProperty(_childForceExpandWidth, expand); }
    [[nodiscard]] bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool expand) { SetLayoutProperty(_childForceExpandHeight, expand); }

    void CalculateLayoutInputHorizontal() override { CalculateInput(Axis::Horizontal); }
    void CalculateLayoutInputVertical() override { CalculateInput(Axis::Vertical); }
    void SetLayoutHorizontal() override { Arrange(Axis::Horizontal); }
    void SetLayoutVertical() override { Arrange(Axis::Vertical); }

protected:
    explicit LinearLayoutGroup(Axis direction);

private:
    struct Slot;

    [[nodiscard]] bool Controls(Axis axis) const;
    [[nodiscard]] std::vector<Slot> MeasureChildren(Axis axis) const;
    [[nodiscard]] Slot Total(const std::vector<Slot>& slots, Axis axis) const;

    void CalculateInput(Axis axis);
    void Arrange(Axis axis);
    void ArrangeAlong(Axis axis);
    void ArrangeAcross(Axis axis);
    void Place(const Slot& slot, Axis axis, float inset, float room) const;

    Axis _direction;
    float _spacing = 0;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childForceExpandWidth;
    bool _childForceExpandHeight;

    REFLECT(LinearLayoutGroup, (LayoutGroup), _spacing, _childControlWidth, _childControlHeight, _childForceExpandWidth,
            _childForceExpandHeight)
};

/// A row, from left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}

private:
    REFLECT(HorizontalLayoutGroup, (LinearLayoutGroup))
};

/// A column, from top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}

private:
    REFLECT(VerticalLayoutGroup, (LinearLayoutGroup))
};

}  // namespace Engine
