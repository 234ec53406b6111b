#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/core/Layout.h"
#include "engine/ui/core/RectSpec.h"

namespace Engine {

/// A rectangle that hangs from its parent's by anchors; y is up. A new one fills its parent.
///
///     size = parent's size × (anchorMax − anchorMin) + sizeDelta
///     pivot's place = anchors, interpolated by the pivot, + anchoredPosition
///
/// A change reaches all rects below inside the call, active or not. Under a screen canvas, world space is screen
/// pixels.
class RectTransform final : public Transform, public ILayoutElement {
public:
    /// The rect of a new, active object.
    static RectTransform& Create(std::string name, Transform* parent, const RectSpec& spec = {});
    /// The object's rect, which first takes the place of a plain transform if need be.
    static RectTransform& Of(SceneObject& object);

    void Apply(const RectSpec& spec);

    // Each of these five keeps the other four.
    [[nodiscard]] Vec2 AnchorMin() const { return _frame.anchorMin; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, AnchorMax()); }
    [[nodiscard]] Vec2 AnchorMax() const { return _frame.anchorMax; }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(AnchorMin(), anchor); }
    [[nodiscard]] Vec2 Pivot() const { return _frame.pivot; }
    void SetPivot(Vec2 pivot);
    [[nodiscard]] Vec2 AnchoredPosition() const { return _frame.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    [[nodiscard]] Vec2 SizeDelta() const { return _frame.sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    void SetAnchors(Vec2 min, Vec2 max);
    void SetLocalPosition(Vec3 position) override;

    /// From the lower anchor to the lower left corner, and from the upper anchor to the upper right one.
    [[nodiscard]] Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    [[nodiscard]] Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    [[nodiscard]] Vec2 Size() const { return _rect.Size(); }
    /// These two keep the anchors.
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float size);
    /// Anchors one axis to the parent's left or top edge, `inset` away from it.
    void SetInsetAndSize(Axis axis, float inset, float size);

    /// In its own space, whose origin is the pivot.
    [[nodiscard]] const Rect& GetRect() const { return _rect; }
    /// Null unless the parent is a rect.
    [[nodiscard]] RectTransform* ParentRect() const { return dynamic_cast<RectTransform*>(Parent()); }
    /// The children that are rects and switched on themselves.
    [[nodiscard]] std::vector<RectTransform*> ActiveChildren() const;

    /// Counter-clockwise, in degrees.
    void SetAngle(float degrees) { SetLocalEulerAngles({0, 0, degrees}); }

    [[nodiscard]] Vec2 ScreenToLocal(Vec2 screenPoint) const;
    [[nodiscard]] Vec2 LocalToScreen(Vec2 localPoint) const { return TransformPoint(Vec3(localPoint, 0)); }
    [[nodiscard]] bool ContainsScreenPoint(Vec2 screenPoint) const;
    /// Bottom left, top left, top right, bottom right.
    [[nodiscard]] std::array<Vec3, 4> WorldCorners() const;
    /// The upright box around it, in screen pixels.
    [[nodiscard]] Rect ScreenRect() const;

    /// See `RectSpec::grow`.
    [[nodiscard]] float Grow() const { return _spec.grow; }
    [[nodiscard]] LayoutSize GetLayoutSize(Axis axis) const override;
    [[nodiscard]] LayoutPriority GetLayoutPriority() const override { return LayoutPriority::Rect; }

    void OnTransformChildrenChanged() override;

private:
    friend struct Serializer<RectTransform>;

    struct Frame {
        Vec2 anchorMin{0};
        Vec2 anchorMax{1};
        Vec2 pivot{0.5f};
        Vec2 anchoredPosition{0};
        Vec2 sizeDelta{0};
    };

    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] Rect AnchorRect() const;
    /// Works out the rect and the local position from the frame, here and below.
    void Refresh();

    /// As last applied: layout groups respect its sizes, and an override in content adds to it.
    RectSpec _spec;
    Frame _frame;
    Rect _rect;

    REFLECT(RectTransform, (Transform), _spec, _frame)
};

}  // namespace Engine

/// In content it has the fields of a `RectSpec`.
template <>
struct Runtime::Serializer<Engine::RectTransform> {
    static void Read(Engine::RectTransform& rect, const Json& json, JsonReader& reader);
};
