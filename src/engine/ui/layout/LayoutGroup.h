#pragma once

#include <array>
#include <vector>

#include "engine/ui/core/UIBehaviour.h"

namespace Engine {

/// The base of components that arrange their children. A group asks for the room that they need, but never resizes its
/// own rect: a group above it or a `ContentSizeFitter` does.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    [[nodiscard]] const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding) { SetLayoutProperty(_padding, padding); }
    /// Where the children gather when there is room to spare.
    [[nodiscard]] Alignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment alignment) { SetLayoutProperty(_childAlignment, alignment); }

    [[nodiscard]] LayoutSize GetLayoutSize(Axis axis) const override { return _sizes[static_cast<size_t>(axis)]; }
    [[nodiscard]] LayoutPriority GetLayoutPriority() const override { return LayoutPriority::Group; }

protected:
    explicit LayoutGroup(Alignment childAlignment = Alignment::TopLeft) : _childAlignment(childAlignment) {}

    void OnEnable() override { MarkLayoutForRebuild(); }
    void OnDisable() override { MarkLayoutForRebuild(); }

    /// The children that take room: those that are switched on and do not ignore layout.
    [[nodiscard]] std::vector<RectTransform*> LayoutChildren() const;

    /// Reports what the children need; the padding is added.
    void SetLayoutInput(Axis axis, float min, float preferred);
    /// Its size within the padding.
    [[nodiscard]] float InnerSize(Axis axis) const;
    /// From the left or top edge to something of that size, placed by the padding and the alignment.
    [[nodiscard]] float StartOffset(Axis axis, float size) const;
    /// 0 at the left or top, 1 at the right or bottom.
    [[nodiscard]] float AlignmentOn(Axis axis) const;

private:
    RectOffset _padding;
    Alignment _childAlignment;
    std::array<LayoutSize, 2> _sizes;

    REFLECT(LayoutGroup, (UIBehaviour), _padding, _childAlignment)
};

}  // namespace Engine
