#pragma once

#include <optional>

#include "engine/ui/controls/ScrollPhysics.h"
#include "engine/ui/core/PointerEvents.h"
#include "engine/ui/core/UIBehaviour.h"
#include "runtime/core/Event.h"

namespace Engine {

class Scrollbar;

enum class ScrollMovement { Elastic, Clamped };
REFLECT_ENUM(ScrollMovement, Elastic, Clamped)

/// Moves a content rect behind a viewport, by drag, wheel and inertia, in unscaled time. Content that fits rests where
/// its pivot puts it. In content files it finds its first child as the content, and adds its own mask and hit area.
class ScrollRect : public UIBehaviour, public IDragHandler, public IScrollHandler {
public:
    /// With the normalized position. Raised in the late update, when the position or a size has changed.
    Event<Vec2> ValueChanged;

    [[nodiscard]] RectTransform* GetContent() const { return _content; }
    void SetContent(RectTransform* content) { _content = content; }
    /// Its own rect unless set.
    [[nodiscard]] RectTransform& Viewport() const { return _viewport ? *_viewport : GetRectTransform(); }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }

    [[nodiscard]] bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool scrolls) { _horizontal = scrolls; }
    [[nodiscard]] bool Vertical() const { return _vertical; }
    void SetVertical(bool scrolls) { _vertical = scrolls; }
    [[nodiscard]] bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    /// Units for a notch of the wheel.
    [[nodiscard]] float ScrollSensitivity() const { return _scrollSensitivity; }

    [[nodiscard]] Scrollbar* HorizontalScrollbar() const { return _horizontalScrollbar; }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    [[nodiscard]] Scrollbar* VerticalScrollbar() const { return _verticalScrollbar; }
    void SetVerticalScrollbar(Scrollbar* scrollbar);
    /// Whether it switches a scrollbar's object off while the content fits. On unless somebody else rules the bars.
    void SetAutoHideScrollbars(bool hides) { _autoHideScrollbars = hides; }

    /// Of the content, in units a second. It decays to exactly 0.
    [[nodiscard]] Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement();
    [[nodiscard]] bool IsDragging() const { return _dragPointer.has_value(); }

    /// x is 0 at the left, y is 1 at the TOP; beyond 0..1 while pulled past an end. Content that fits reads (0, 1).
    [[nodiscard]] Vec2 NormalizedPosition() const;
    [[nodiscard]] float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    [[nodiscard]] float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    /// These move the content at once, also while it is inactive, and stop it on an axis where they move it.
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(Axis::Horizontal, position); }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(Axis::Vertical, position); }

    void OnPotentialDrag(PointerEventData& event) override;
    [[nodiscard]] bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;
    void OnContentLoaded() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// The content as the viewport sees it.
    struct View {
        /// From the viewport's lowest corner to the content's.
        Vec2 position{0};
        Vec2 contentSize{0};
        Vec2 viewportSize{0};

        bool operator==(const View&) const = default;
    };

    [[nodiscard]] bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? _horizontal : _vertical; }
    [[nodiscard]] View Look() const;
    [[nodiscard]] ScrollPhysics PhysicsFor(const View& view, Axis axis) const;

    void ScrollTo(Axis axis, float normalized);
    void MoveBy(Axis axis, float distance) const;
    void Glide(Axis axis, float deltaTime);
    void BindScrollbars();
    void Publish();

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    ScrollMovement _movementType = ScrollMovement::Elastic;
    float _decelerationRate = 0.135f;
    float _elasticity = 0.35f;
    float _scrollSensitivity = 90;
    Handle<Scrollbar> _horizontalScrollbar;
    Handle<Scrollbar> _verticalScrollbar;
    bool _autoHideScrollbars = true;

    Vec2 _velocity{0};
    std::optional<int> _dragPointer;
    Vec2 _draggedThisFrame{0};
    /// What the wheel asked for and has not got yet.
    Vec2 _wheelDistance{0};
    std::optional<View> _published;
    Subscriptions _scrollbarChanges;

    REFLECT(ScrollRect, (UIBehaviour), _content, _viewport, _horizontal, _vertical, _inertia, _movementType,
            _decelerationRate, _elasticity, _scrollSensitivity, _horizontalScrollbar, _verticalScrollbar)
};

}  // namespace Engine
