/*
 * Sets the alpha of edge graphics from how far the content of a scroll view reaches past each
 * edge. Everything is recomputed from the current scroll state on enabling, on scrolling and on a
 * change of size, so no fade state is kept between calls. The subscription to the scroll view
 * lives from enabling to disabling.
 */
#include "infrastructure/ui/components/ScrollRectShadow.h"

#include "infrastructure/ui/components/GraphicExt.h"

namespace Infrastructure {

using namespace Engine;
using Edge = ScrollRectShadow::Edge;

namespace {

// Depth is measured across the edge: a left or right shadow by its width, a top or bottom one by
// its height.
Axis AxisAcross(Edge edge) {
    return edge == Edge::Left || edge == Edge::Right ? Axis::Horizontal : Axis::Vertical;
}

}  // namespace

void ScrollRectShadow::OnContentLoaded() {
    if (!scrollRect) scrollRect = GetComponentInParent<ScrollRect>();
}

void ScrollRectShadow::OnEnable() {
    UpdateShadows();
    _scrolling = scrollRect->ValueChanged.Subscribe([this](Vec2) { UpdateShadows(); });
}

void ScrollRectShadow::UpdateShadows() const {
    if (!scrollRect || !scrollRect->GetContent()) return;

    for (const Shadow& shadow : shadows) {
        const float ownDepth = Along(shadow.graphic->GetRectTransform().Size(), AxisAcross(shadow.edge));
        // Spare room makes the depth negative, which clamps to 0. Content 15 beyond a graphic 30
        // deep gives 0.5; a multiplier of 2 makes that 1, and reversed it is 0.
        const float ratio = ownDepth > 0 ? Clamp01(DepthBeyond(shadow.edge) / ownDepth) : 0;
        const float alpha = ratio * shadow.multiplier;
        // Clamped again, because the multiplier can take the value out of range.
        GraphicExt::SetAlpha(shadow.graphic, Clamp01(shadow.reverseAlpha ? 1 - alpha : alpha));
    }
}

float ScrollRectShadow::DepthBeyond(Edge edge) const {
    const Axis axis = AxisAcross(edge);
    const RectTransform& content = *scrollRect->GetContent();
    const float contentSize = Along(content.Size(), axis);
    const float spareRoom = Along(scrollRect->Viewport().Size(), axis) - contentSize;

    if (spareRoom < 0) {
        const float before = contentSize * Along(scrollRect->NormalizedPosition(), axis);
        return edge == Edge::Left || edge == Edge::Bottom ? before : contentSize - before;
    }

    // Content that fits passes an edge only while it is pulled.
    const Vec2 position = content.AnchoredPosition();
    // The inset grows to the right and downwards, hence the minus for y. With 100 to spare, an x
    // of -20 puts 20 beyond the left edge, and an x of 130 puts 30 beyond the right.
    const float inset = axis == Axis::Horizontal ? position.x : -position.y;
    return edge == Edge::Left || edge == Edge::Top ? -inset : inset - spareRoom;
}

}  // namespace Infrastructure
