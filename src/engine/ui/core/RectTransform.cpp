/*
 * Keeps rects in step with their parents. The setters write to the frame and call Refresh, which
 * derives the rect and the local position, goes down into the child rects if the rect changed, and
 * then reports a new size to layout and to the object's components. SetLocalPosition works the
 * other way round, from a place back to the frame. Apply turns a whole spec into a frame and
 * remembers it for layout.
 */
#include "engine/ui/core/RectTransform.h"

#include <algorithm>

namespace Engine {

RectTransform& RectTransform::Create(std::string name, Transform* parent, const RectSpec& spec) {
    SceneObject& object = SceneObject::Create(std::move(name), parent);
    if (parent) object.SetLayer(parent->GetSceneObject().Layer());
    RectTransform& rect = Of(object);
    rect.Apply(spec);
    return rect;
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* present = dynamic_cast<RectTransform*>(&object.GetTransform())) return *present;
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

void RectTransform::Apply(const RectSpec& spec) {
    _spec = spec;
    // The stored spec keeps only width and height, which GetLayoutSize reads. An explicit width or
    // height wins over `size`.
    if (const auto size = std::exchange(_spec.size, {})) {
        _spec.width = spec.width.value_or(size->x);
        _spec.height = spec.height.value_or(size->y);
    }

    const Vec2 point = PointOf(spec.anchor);
    Frame frame{.anchorMin = spec.anchorMin, .anchorMax = spec.anchorMax, .pivot = spec.pivot.value_or(point)};
    for (const int axis : {0, 1}) {
        const std::optional<float> size = axis == 0 ? _spec.width : _spec.height;
        if (size) {
            // An axis with a size has both anchors on one point, so that sizeDelta is its whole
            // size.
            frame.anchorMin[axis] = frame.anchorMax[axis] =
                Lerp(spec.anchorMin[axis], spec.anchorMax[axis], point[axis]);
        }
        // Margins of 10 and 30 in a parent 100 wide, without a size and with pivot 0.5: sizeDelta
        // is -40 and the position 10 - 20 = -10. The width is then 60, from 10 to 70.
        const float total = spec.margin.Total()[axis];
        frame.sizeDelta[axis] = size.value_or(-total);
        frame.anchoredPosition[axis] =
            spec.offset[axis] + spec.margin.BottomLeft()[axis] - total * (size ? point : frame.pivot)[axis];
    }
    _frame = frame;
    Refresh();
    // Marked even if the rect stays as it was, since Refresh reports only a new size, and `grow`
    // may have changed too.
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _frame.anchorMin = min;
    _frame.anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _frame.pivot = pivot;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _frame.anchoredPosition = position;
    Refresh();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    _frame.sizeDelta = delta;
    Refresh();
}

void RectTransform::SetLocalPosition(Vec3 position) {
    const Rect anchors = AnchorRect();
    // The formula for the position in Refresh, solved for the anchored position. The rect lies in
    // its own space and does not change, so the children need no refresh.
    _frame.anchoredPosition = Vec2(position) - anchors.Min() - anchors.Size() * Pivot();
    Transform::SetLocalPosition(position);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // Offsets of 10 and -30 with pivot 0.5 give a sizeDelta of -40 and a position of -10.
    _frame.sizeDelta = max - min;
    _frame.anchoredPosition = min + SizeDelta() * Pivot();
    Refresh();
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorRect().Size());
}

void RectTransform::SetSize(Axis axis, float size) {
    Along(_frame.sizeDelta, axis) = size - Along(AnchorRect().Size(), axis);
    Refresh();
}

void RectTransform::SetInsetAndSize(Axis axis, float inset, float size) {
    const bool isHorizontal = axis == Axis::Horizontal;
    Along(_frame.anchorMin, axis) = Along(_frame.anchorMax, axis) = isHorizontal ? 0 : 1;
    Along(_frame.sizeDelta, axis) = size;
    // With y up, the top edge is anchor 1 and an inset counts downwards: inset 10, size 30 and
    // pivot 0.5 give -25, so the rect runs from 40 to 10 below the edge.
    Along(_frame.anchoredPosition, axis) = (isHorizontal ? inset : -inset - size) + size * Along(Pivot(), axis);
    Refresh();
}

std::vector<RectTransform*> RectTransform::ActiveChildren() const {
    std::vector<RectTransform*> rects;
    for (Transform* child : Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (rect && rect->GetSceneObject().ActiveSelf()) rects.push_back(rect);
    }
    return rects;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return InverseTransformPoint(Vec3(screenPoint, Position().z));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    // A rect that is scaled to nothing maps every point onto its pivot.
    const Vec3 scale = WorldScale();
    return scale.x != 0 && scale.y != 0 && _rect.Contains(ScreenToLocal(screenPoint));
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = _rect.Min();
    const Vec2 max = _rect.Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max.x, max.y, 0}),
            TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::ScreenRect() const {
    const auto [a, b, c, d] = WorldCorners();
    return Rect::FromMinMax(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

LayoutSize RectTransform::GetLayoutSize(Axis axis) const {
    const std::optional<float> size = axis == Axis::Horizontal ? _spec.width : _spec.height;
    return size ? LayoutSize{size, size, 0} : LayoutSize();
}

void RectTransform::OnTransformChildrenChanged() {
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::OnAttached() {
    Refresh();
}

void RectTransform::OnEnable() {
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::OnDisable() {
    // If only an ancestor was switched off, ActiveSelf is still true and the parent's
    // ActiveChildren are the same as before.
    if (!GetSceneObject().ActiveSelf()) LayoutRebuilder::MarkLayoutForRebuild(*this);
}

Rect RectTransform::AnchorRect() const {
    const RectTransform* parent = ParentRect();
    const Rect room = parent ? parent->_rect : Rect();
    // In the parent's space, whose origin is its pivot: a parent 100 wide with pivot 0.5 starts at
    // -50, so anchors 0.25 and 0.75 lie at -25 and 25.
    return Rect::FromMinMax(room.Min() + room.Size() * AnchorMin(), room.Min() + room.Size() * AnchorMax());
}

void RectTransform::Refresh() {
    const Rect anchors = AnchorRect();
    const Vec2 size = anchors.Size() + SizeDelta();
    const Vec2 position = anchors.Min() + anchors.Size() * Pivot() + AnchoredPosition();
    // The base's setter, as the override here would write the anchored position again. Depth is
    // kept.
    Transform::SetLocalPosition(Vec3(position, LocalPosition().z));

    const Rect old = std::exchange(_rect, {-size.x * Pivot().x, -size.y * Pivot().y, size.x, size.y});
    // Children depend on nothing but this rect, so a mere move ends here. A new pivot shifts the
    // rect without a resize: it reaches the children but is not reported.
    if (old == _rect) return;

    // By index: those who hear of a child's new size may change the list.
    for (int i = 0; i < ChildCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(&GetChild(i))) child->Refresh();
    }
    if (old.Size() == size) return;
    LayoutRebuilder::NoteResize(*this, old.width != size.x);
    GetSceneObject().Notify(&Component::OnRectSizeChanged);
}

}  // namespace Engine
