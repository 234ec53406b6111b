/*
 * Turns a value in a range into anchors for the fill and the handle, and a pointer position back
 * into a value. Calls and drags both end in SetValueWithoutNotify, which clamps, stores and places
 * the parts; SetValue adds the event. A press sets the grip that later drags add to the pointer's
 * share.
 */
#include "engine/ui/controls/Slider.h"

#include <cmath>

namespace Engine {
namespace {

void AnchorBetween(RectTransform& rect, Axis axis, float from, float to) {
    Vec2 min = rect.AnchorMin();
    Vec2 max = rect.AnchorMax();
    Along(min, axis) = from;
    Along(max, axis) = to;
    rect.SetAnchors(min, max);
}

}  // namespace

void Slider::SetValue(float value) {
    const float old = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping: at a maximum of 1, setting 5 twice raises one event at most.
    if (_value != old) ValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // In this order, NaN ends at the minimum.
    _value = std::max(_minValue, std::min(_wholeNumbers ? std::round(value) : value, _maxValue));
    PlaceParts();
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    const bool caughtHandle = _handleRect && _handleRect->ContainsScreenPoint(event.position);
    // Caught at share 0.53 while the value is at 0.5, the grip is -0.03, and a drag to 0.63 gives
    // 0.6. A press beside the handle moves the value there at once.
    _grip = caughtHandle ? NormalizedValue() - ShareAt(event.position) : 0;
    if (!caughtHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (event.IsPrimary() && IsUsable()) SetNormalizedValue(ShareAt(event.position) + _grip);
}

void Slider::OnContentLoaded() {
    FindPart(_fillRect, "Fill");
    FindPart(_handleRect, "Handle");
    // Has to come before the base call, which would otherwise pick the first graphic it finds.
    if (_handleRect && !TargetGraphic()) SetTargetGraphic(_handleRect->GetComponent<Graphic>());
    Selectable::OnContentLoaded();
    SetValueWithoutNotify(_value);
}

void Slider::PlaceParts() const {
    if (_fillRect) AnchorBetween(*_fillRect, _axis, 0, NormalizedValue());
    const float start = NormalizedValue() * (1 - HandleShare());
    if (_handleRect) AnchorBetween(*_handleRect, _axis, start, start + HandleShare());
}

float Slider::ShareAt(Vec2 screenPoint) const {
    const RectTransform* part = _handleRect ? _handleRect : _fillRect;
    const RectTransform& track = part && part->ParentRect() ? *part->ParentRect() : GetRectTransform();
    const float length = Along(track.Size(), _axis);
    const float travel = length * (1 - HandleShare());
    // A handle as long as its track cannot move: the value stays, and nothing is divided by zero.
    if (travel <= 0) return NormalizedValue();
    // On a track 200 long with a handle share of 0.2 the travel is 160, and a point 100 along
    // gives (100 - 20) / 160 = 0.5.
    return (Along(track.ScreenToLocal(screenPoint) - track.GetRect().Min(), _axis) - (length - travel) / 2) / travel;
}

void Scrollbar::SetSize(float share) {
    _size = Clamp01(share);
    PlaceParts();
}

}  // namespace Engine
