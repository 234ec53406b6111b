/*
 * Moves the content behind the viewport, each axis by itself. A drag moves it at once and notes
 * the distance, while the wheel only adds to a debt that later frames pay off. LateUpdate settles
 * the layout, turns the noted distance into a velocity or lets the content glide, and lastly
 * publishes to the bars and listeners. Look measures the content as the viewport sees it,
 * PhysicsFor turns that into limits, and MoveBy applies the outcome as a difference.
 */
#include "engine/ui/controls/ScrollRect.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/core/RectMask.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {
namespace {

/// A tap on a list that glides faster only stops it.
constexpr float CATCHING_SPEED = 300;
/// The share of the wheel's distance that is left after a second.
constexpr float WHEEL_LAG = 1e-9f;
/// Less than this is rounding, not scrolling.
constexpr float NO_DISTANCE = 0.01f;

}  // namespace

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    _horizontalScrollbar = scrollbar;
    BindScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    _verticalScrollbar = scrollbar;
    BindScrollbars();
}

void ScrollRect::StopMovement() {
    _velocity = _wheelDistance = Vec2(0);
}

Vec2 ScrollRect::NormalizedPosition() const {
    const View view = Look();
    // The position runs from 0 down to minus the hidden length. Content of 500 in a viewport of
    // 200 hides 300, so a position of -75 reads 0.25. Without hidden length there is nothing to
    // divide by, and the fixed (0, 1) stands in.
    const Vec2 hidden = view.contentSize - view.viewportSize;
    return {hidden.x > NO_DISTANCE ? -view.position.x / hidden.x : 0,
            hidden.y > NO_DISTANCE ? -view.position.y / hidden.y : 1};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    for (const Axis axis : AXES) ScrollTo(axis, Along(position, axis));
}

void ScrollRect::OnPotentialDrag(PointerEventData& event) {
    if (!event.IsPrimary() || IsDragging()) return;
    // The speed has to be read before StopMovement clears it.
    if (glm::length(_velocity) > CATCHING_SPEED) event.eligibleForClick = false;
    StopMovement();
}

bool ScrollRect::AcceptsDrag(Vec2 direction) const {
    return Scrolls(MainAxisOf(direction));
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    // The first primary pointer owns the drag until it ends or the list is disabled; OnDrag
    // ignores the others.
    if (event.IsPrimary() && !IsDragging()) _dragPointer = event.pointerId;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (_dragPointer != event.pointerId || !_content) return;
    // Converts both ends of the movement, so the difference is in the viewport's own units
    // whatever its scale on screen.
    const Vec2 delta =
        Viewport().ScreenToLocal(event.position) - Viewport().ScreenToLocal(event.position - event.delta);
    const View view = Look();
    for (const Axis axis : AXES) {
        if (!Scrolls(axis)) continue;
        const float position = Along(view.position, axis);
        const float distance = PhysicsFor(view, axis).Drag(position, Along(delta, axis)) - position;
        // Notes the distance that the content moved, not the finger, so the velocity on release
        // matches what was seen beyond an end. It adds up because a frame can bring several drag
        // events.
        Along(_draggedThisFrame, axis) += distance;
        MoveBy(axis, distance);
    }
}

void ScrollRect::OnEndDrag(const PointerEventData& event) {
    if (_dragPointer == event.pointerId) _dragPointer.reset();
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    // An ordinary wheel also serves a list that only runs sideways.
    const Vec2 notches = _vertical ? event.scrollDelta : Vec2(event.scrollDelta.x - event.scrollDelta.y, 0);
    // A mirrored list still moves the way that the wheel turns.
    const Vec2 mirroring = glm::sign(Vec2(Viewport().WorldScale()));
    // With a sensitivity of 90, one notch of +1 adds -90 on y, which moves the content down and
    // shows what is above. On a sideways list the same notch became -1 on x, so it adds +90 and
    // shows what is to the left.
    _wheelDistance -= notches * mirroring * _scrollSensitivity;
}

void ScrollRect::OnContentLoaded() {
    GetSceneObject().GetOrAddComponent<Graphic>();
    Viewport().GetSceneObject().GetOrAddComponent<RectMask>();
    if (!_content && Viewport().ChildCount() > 0) _content = Viewport().GetChild(0).GetComponent<RectTransform>();
    if (!_content) return;

    const bool sizesItself = _content->GetComponent<LayoutGroup>() || _content->GetComponent<Label>();
    const bool hasLength = _content->GetLayoutSize(_vertical ? Axis::Vertical : Axis::Horizontal).min.has_value();
    // Adds a fitter only if nothing else settles the length: a minimum size along the scrolling
    // axis or an existing fitter is left alone. The pivot at the top left makes the content grow
    // away from its start.
    if (sizesItself && !hasLength && !_content->GetComponent<ContentSizeFitter>()) {
        auto& fitter = _content->GetSceneObject().AddComponent<ContentSizeFitter>();
        fitter.SetFitsWidth(_horizontal);
        fitter.SetFitsHeight(_vertical);
        _content->SetPivot(PointOf(Alignment::TopLeft));
    }
}

void ScrollRect::OnEnable() {
    BindScrollbars();
}

void ScrollRect::OnDisable() {
    _dragPointer.reset();
    StopMovement();
}

void ScrollRect::LateUpdate() {
    // Pending layout has to be applied first, or Look would measure sizes that are about to
    // change.
    LayoutRebuilder::Flush();
    if (!_content) return;

    const float deltaTime = Time::UnscaledDeltaTime();
    for (const Axis axis : AXES) {
        float& velocity = Along(_velocity, axis);
        if (!Scrolls(axis)) {
            velocity = 0;
        } else if (IsDragging()) {
            // This also runs in frames without a drag event. The distance is then 0 and the
            // velocity fades, so a finger that rests before letting go does not throw the content.
            velocity = _inertia ? ScrollPhysics::Track(velocity, Along(_draggedThisFrame, axis), deltaTime) : 0;
        } else {
            Glide(axis, deltaTime);
        }
    }
    _draggedThisFrame = Vec2(0);
    Publish();
}

ScrollRect::View ScrollRect::Look() const {
    const RectTransform& viewport = Viewport();
    if (!_content) return {.viewportSize = viewport.Size()};

    // Step by step rather than through world space, which is flat while a window scales up from nothing.
    Rect bounds = _content->GetRect();
    // Each pass takes the bounds into the space of the next parent, by scale and offset only,
    // until they are in the viewport's space. Rotation is not taken into account.
    for (const Transform* at = _content; at && at != &viewport; at = at->Parent()) {
        const Vec2 scale = at->LocalScale();
        const Vec2 offset = at->LocalPosition();
        bounds = Rect::FromMinMax(bounds.Min() * scale + offset, bounds.Max() * scale + offset);
    }
    return {bounds.Min() - viewport.GetRect().Min(), bounds.Size(), viewport.Size()};
}

ScrollPhysics ScrollRect::PhysicsFor(const View& view, Axis axis) const {
    // Negative when the content overflows: 500 in 200 gives -300 and a range of -300 to 0. Content
    // of 120 leaves 80 to spare, and both limits become 80 times the pivot: 80 for a pivot of 1,
    // 40 for one of 0.5.
    const float spare = Along(view.viewportSize - view.contentSize, axis);
    const float rest = std::max(spare, 0.f) * Along(_content->Pivot(), axis);
    return {.min = spare < 0 ? spare : rest,
            .max = rest,
            .give = _movementType == ScrollMovement::Elastic ? Along(view.viewportSize, axis) : 0,
            .decelerationRate = _inertia ? _decelerationRate : 0,
            .elasticity = _elasticity};
}

void ScrollRect::ScrollTo(Axis axis, float normalized) {
    LayoutRebuilder::Flush();
    if (!_content) return;
    const View view = Look();
    const ScrollPhysics range = PhysicsFor(view, axis);
    // The inverse of NormalizedPosition: 0 maps to `max` and 1 to `min`, so 0.25 in a range of
    // -300 to 0 aims for -75.
    const float distance = LerpUnclamped(range.max, range.min, normalized) - Along(view.position, axis);
    // Values that are not finite would spoil the position for good. A request for the place it
    // already has returns here too, and so does not stop a glide.
    if (!std::isfinite(distance) || std::abs(distance) <= NO_DISTANCE) return;
    MoveBy(axis, distance);
    Along(_velocity, axis) = 0;
}

void ScrollRect::MoveBy(Axis axis, float distance) const {
    Vec2 position = _content->AnchoredPosition();
    Along(position, axis) += distance;
    _content->SetAnchoredPosition(position);
}

void ScrollRect::Glide(Axis axis, float deltaTime) {
    if (deltaTime <= 0) return;
    const View view = Look();
    const ScrollPhysics physics = PhysicsFor(view, axis);
    const float position = Along(view.position, axis);
    ScrollPhysics::Motion motion = physics.Glide({position, Along(_velocity, axis)}, deltaTime);

    if (float& wheel = Along(_wheelDistance, axis); wheel != 0) {
        // The power makes the pace independent of the frame rate. At 60 frames a second about 29%
        // of the debt is paid in a frame, so 90 moves about 26 at first. Less than one unit is
        // paid in full, or the debt would never reach 0.
        const float step = std::abs(wheel) < 1 ? wheel : wheel * (1 - std::pow(WHEEL_LAG, deltaTime));
        const float target = motion.position + step;
        // The wheel ends any glide and stops dead at the ends. If the clamp cut the step short,
        // the rest of the debt is dropped, so turning the wheel back works at once.
        motion = {physics.Clamp(target), 0};
        wheel = motion.position == target ? wheel - step : 0;
    }
    Along(_velocity, axis) = motion.velocity;
    if (std::abs(motion.position - position) > NO_DISTANCE) MoveBy(axis, motion.position - position);
}

void ScrollRect::BindScrollbars() {
    // Dropping the old subscriptions first keeps a bar from being bound twice.
    _scrollbarChanges.Clear();
    if (_horizontalScrollbar) {
        _scrollbarChanges +=
            _horizontalScrollbar->ValueChanged.Subscribe(this, &ScrollRect::SetHorizontalNormalizedPosition);
    }
    if (_verticalScrollbar) {
        _scrollbarChanges +=
            _verticalScrollbar->ValueChanged.Subscribe(this, &ScrollRect::SetVerticalNormalizedPosition);
    }
    // Forgetting the last view makes the next Publish fill in a new bar even if nothing has moved.
    _published.reset();
}

void ScrollRect::Publish() {
    const View view = Look();
    if (std::exchange(_published, view) == view) return;

    const Vec2 position = NormalizedPosition();
    for (const Axis axis : AXES) {
        Scrollbar* scrollbar = axis == Axis::Horizontal ? _horizontalScrollbar : _verticalScrollbar;
        if (!scrollbar) continue;
        // The floor of 1 avoids dividing by zero when there is no content. For 200 of 500 the
        // bar's size is 0.4.
        scrollbar->SetSize(Along(view.viewportSize / glm::max(view.contentSize, 1.f), axis));
        // Must not notify: the bar's event leads back to ScrollTo, which would move the content
        // and stop its glide.
        scrollbar->SetValueWithoutNotify(Along(position, axis));
        const bool overflows = Along(view.contentSize - view.viewportSize, axis) > NO_DISTANCE;
        if (_autoHideScrollbars) scrollbar->GetSceneObject().SetActive(overflows);
    }
    ValueChanged.Invoke(position);
}

}  // namespace Engine
