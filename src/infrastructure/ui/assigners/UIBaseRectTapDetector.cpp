/*
 * Listens to the input reader's taps and sorts each into inside or outside a list of rects, then
 * invokes the matching callback. Taps count only while the detector is active and only in the
 * chosen phase.
 */
#include "infrastructure/ui/assigners/UIBaseRectTapDetector.h"

#include <algorithm>

#include "engine/ui/core/RectTransform.h"

namespace Infrastructure {

using namespace Engine;

UIBaseRectTapDetector::UIBaseRectTapDetector(IInputReader* inputReader, const Rects& rects, Action outOfBoundsCallback,
                                             Action inBoundsCallback, TouchPhase phase)
    : _rects(rects),
      _detectPhase(phase),
      _insideCallback(std::move(inBoundsCallback)),
      _outsideCallback(std::move(outOfBoundsCallback)) {
    if (inputReader) SetInputReader(*inputReader);
}

void UIBaseRectTapDetector::SetInputReader(IInputReader& inputReader) {
    _taps = inputReader.Tapped.Subscribe(this, &UIBaseRectTapDetector::OnTapped);
}

void UIBaseRectTapDetector::Add(const Rects& rects) {
    // Removing first keeps a rect that is already listed from being listed again: adding B and C
    // to A, B gives A, B, C.
    Remove(rects);
    _rects.insert(_rects.end(), rects.begin(), rects.end());
}

void UIBaseRectTapDetector::Remove(const Rects& rects) {
    for (const Handle<RectTransform>& rect : rects) std::erase(_rects, rect);
}

void UIBaseRectTapDetector::Dispose() {
    // After this, SetActive alone brings nothing back, as the subscription is gone and the list is
    // empty.
    _taps.Dispose();
    _rects.clear();
    _active = false;
}

void UIBaseRectTapDetector::OnTapped(const TapInfo& tap) {
    if (!_active || tap.touchPhase != _detectPhase) return;

    const bool isInside = std::ranges::any_of(_rects, [&tap](const RectTransform* rect) {
        return rect && rect->GetSceneObject().ActiveInHierarchy() && rect->ContainsScreenPoint(tap.position);
    });
    // The callback is copied because it may destroy the detector, and the member with it, while it
    // runs.
    const Action callback = isInside ? _insideCallback : _outsideCallback;
    callback.TryInvoke();
}

}  // namespace Infrastructure
