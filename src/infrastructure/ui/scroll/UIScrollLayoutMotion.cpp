/*
 * Moves the list over time: it caps flings, adapts to drags, snaps to cells and runs tweened
 * jumps. There is one tween at a time, with its completion kept beside it. `Snap` and
 * `JumpToDataIndex` both work out a target, stop the tween under way and start their own, which a
 * routine steps until `FinishTween`. A snap also switches the inertia off, and each way of ending
 * it goes through `EndSnap` to restore it.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/ui/controls/ScrollRect.h"
#include "infrastructure/ui/scroll/UIScrollLayout.h"

using namespace Engine;

namespace Infrastructure {

Vec2 UIScrollLayout::Velocity() const {
    return _scrollRect->Velocity();
}

void UIScrollLayout::SetVelocity(Vec2 velocity) const {
    _scrollRect->SetVelocity(velocity);
}

float UIScrollLayout::LinearVelocity() const {
    return Along(Velocity(), ScrollAxis());
}

void UIScrollLayout::SetLinearVelocity(float velocity) const {
    SetVelocity(IsVertical() ? Vec2(0, velocity) : Vec2(velocity, 0));
}

void UIScrollLayout::UpdateScrollingState() {
    const bool moves = LinearVelocity() != 0;
    if (std::exchange(_isScrolling, moves) != moves) scrollScrollingChanged.TryInvoke(*this, moves);
}

void UIScrollLayout::LateUpdate() {
    if (maxVelocity <= 0) return;
    Vec2 velocity = Velocity();
    float& along = IsVertical() ? velocity.y : velocity.x;
    // `along` refers into `velocity`, so the cross axis is written back as it was. With a limit of
    // 1000, -1500 becomes -1000.
    along = std::clamp(along, -maxVelocity, maxVelocity);
    SetVelocity(velocity);
}

bool UIScrollLayout::AcceptsDrag(Vec2 direction) const {
    return _scrollRect->AcceptsDrag(direction);
}

void UIScrollLayout::OnBeginDrag(const PointerEventData& event) {
    // Only the first finger saves the settings. A second would save the values already changed for
    // the drag, and the real ones would be lost.
    if (++_dragFingerCount > 1) return;

    _snapBeforeDrag = snapping;
    if (!snapWhileDragging) snapping = false;
    // Not `SetLoop`: the next update lays the cells out again without moving them.
    _loopBeforeDrag = _loop;
    if (!loopWhileDragging) _loop = false;

    if (_tween && interruptTweeningOnDrag) _tween->isInterrupted = true;
    beginDrag.TryInvoke(event);
}

void UIScrollLayout::OnEndDrag(const PointerEventData& event) {
    snapping = _snapBeforeDrag;
    _loop = _loopBeforeDrag;
    // Kept from going negative: from -1, a second finger would pass the check in `OnBeginDrag` and
    // save the settings again.
    _dragFingerCount = std::max(_dragFingerCount - 1, 0);

    const bool pointerRests = glm::distance(event.position, _dragPrevPos) < 1e-5f;
    // A list let go at rest may have no speed, and `TrySnap` ignores a speed of zero, so the snap
    // is started here.
    if (snapping && forceSnapOnEndDrag && pointerRests) Snap();
    endedDrag.TryInvoke(event);
}

float UIScrollLayout::GetSnapPosition() const {
    return _scrollPosition + ViewportSize() * Clamp01(snapWatchOffset);
}

void UIScrollLayout::TrySnap() {
    if (!snapping || _snapJumping) return;
    const float speed = std::abs(LinearVelocity());
    const float position = NormalizedScrollPosition();
    // With a threshold of 50, a list at speed 120 glides on and one at 50 snaps. One at rest is
    // left alone, and so is one that does not loop and stands at either end.
    if (speed > 0 && speed <= snapVelocityThreshold && (_loop || (position > 0 && position < 1))) Snap();
}

void UIScrollLayout::Snap() {
    if (NumberOfItems() == 0) return;
    // The cell under the watch point where the list stands now, before a move under way is stopped and its completion
    // may move the list elsewhere.
    const int cellIndex = GetCellIndexAtPosition(GetSnapPosition());
    const int dataIndex = ToDataIndex(cellIndex);
    const float target = GetCellRelativePosition(
        dataIndex, {cellTweenToNormalizedOffset, cellCenterNormalizedOffset, snapUseItemSpacing});
    // Stopped before the inertia is saved: ending a snap that is under way gives the list back the inertia that the
    // snap took. Saved first, the flag would be the one that snap turned off, and the list would glide no more.
    StopTween(true);

    // Set only after `StopTween`, which clears this flag through `EndSnap`.
    _snapJumping = true;
    SetLinearVelocity(0);
    _snapInertia = _scrollRect->Inertia();
    _scrollRect->SetInertia(false);
    // Stored before the tween starts, because a target that is already reached completes within
    // `StartTween`, and `SnapJumpComplete` reads both indexes.
    _snapCellIndex = cellIndex;
    _snapDataIndex = dataIndex;
    StartTween(target, {snapTweenType, snapTweenTime, {this, &UIScrollLayout::SnapJumpComplete}});
    scrollBeganSnapping.TryInvoke(*this, _snapDataIndex);
}

void UIScrollLayout::EndSnap() {
    // The exchange lets this be called repeatedly: the saved inertia is put back once per snap,
    // and a later change to it is not overwritten.
    if (std::exchange(_snapJumping, false) && _scrollRect) _scrollRect->SetInertia(_snapInertia);
}

void UIScrollLayout::SnapJumpComplete() {
    // Done before the event, so that a handler that snaps again saves the real inertia.
    EndSnap();
    scrollSnapped.TryInvoke(*this, _snapCellIndex, _snapDataIndex, GetCellAtDataIndex(_snapDataIndex));
}

void UIScrollLayout::TweenTo(int dataIndex, ScrollMove move) {
    if (GetSceneObject().ActiveInHierarchy()) {
        JumpToDataIndex(dataIndex, {cellTweenToNormalizedOffset, cellCenterNormalizedOffset}, std::move(move));
    } else {
        // There is one slot, so a later request replaces an earlier one.
        _cachedTween = {dataIndex, std::move(move)};
    }
}

void UIScrollLayout::RunDeferredMove() {
    // The slot is emptied first, since `TweenTo` fills it again if the object is still inactive.
    if (auto deferred = std::exchange(_cachedTween, std::nullopt))
        TweenTo(deferred->dataIndex, std::move(deferred->move));
}

void UIScrollLayout::CancelMoves() {
    ClearTween();
    StopTween(false);
    if (_isTweening) ReportTweening(false);
}

void UIScrollLayout::JumpToDataIndex(int dataIndex, const ScrollAim& aim, ScrollMove move) {
    // Worked out before the running tween is stopped, as its completion may move the list.
    const float target = GetCellRelativePosition(dataIndex, aim);
    StopTween(move.completeCachedTween);
    StartTween(target, std::move(move));
}

void UIScrollLayout::StartTween(float target, ScrollMove move) {
    if (target == _scrollPosition) {
        // `StopTween` reports nothing itself, so a tween that it cut short is reported as ended
        // here.
        if (_isTweening) ReportTweening(false);
        move.onComplete.TryInvoke();
        return;
    }

    const bool animates =
        move.tweenType != TweenType::immediate && move.time != 0 && GetSceneObject().ActiveInHierarchy();
    _tween = Tween{move.tweenType, move.time, _scrollPosition, target, move.forceCalculateRange || !animates};
    _tweenComplete = std::move(move.onComplete);
    // Outdates the routine of any earlier tween, which compares its own number on each step.
    const uint64_t tweenNumber = ++_tweenNumber;
    if (!animates) return FinishTween();

    SetVelocity(Vec2(0));
    ReportTweening(true);
    // A handler of the report may have stopped the tween.
    if (_tween) StartRoutine(TweenPosition(tweenNumber));
}

Routine UIScrollLayout::TweenPosition(uint64_t tweenNumber) {
    // A completion may start the next tween from inside a step, so the routine is never stopped: it finds itself
    // outdated.
    while (_tween && tweenNumber == _tweenNumber) {
        StepTween();
        co_yield {};
    }
}

void UIScrollLayout::StepTween() {
    Tween& tween = *_tween;
    // Written as a negation so that a time that is not a number ends the tween too. A time of 0.5
    // with frames of 0.25 gives steps at progress 0 and 0.5, then the end.
    if (!(tween.elapsed < tween.time)) return FinishTween();
    SetScrollPosition(EvaluateScrollCurve(tween.type, tween.start, tween.end, tween.elapsed / tween.time));
    tween.elapsed += Time::UnscaledDeltaTime();
}

void UIScrollLayout::FinishTween() {
    const Tween tween = *_tween;
    if (tween.isInterrupted) {
        HaltTween();
    } else {
        // The tween and its completion are taken out before any call that may start another one.
        // If one was started, the check at the end keeps it from being reported as over.
        _tween.reset();
        const Action onComplete = std::move(_tweenComplete);
        SetScrollPosition(tween.end);
        if (tween.forceCalculateRange) RefreshActive();
        onComplete.TryInvoke();
    }
    if (!_tween) ReportTweening(false);
}

void UIScrollLayout::HaltTween() {
    _tween.reset();
    EndSnap();
}

void UIScrollLayout::StopTween(bool complete) {
    HaltTween();
    // Taken out first, because the completion may start a tween that stores its own here. The
    // second call drops that one without completing it, so this goes no deeper.
    const Action onComplete = std::move(_tweenComplete);
    if (!complete || !onComplete) return;
    onComplete();
    // Whatever the completion started gives way to the caller's move.
    StopTween(false);
}

void UIScrollLayout::ReportTweening(bool isTweening) {
    _isTweening = isTweening;
    scrollTweeningChanged.TryInvoke(*this, isTweening);
}

}  // namespace Infrastructure
