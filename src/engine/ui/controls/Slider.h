#pragma once

#include "engine/ui/controls/Selectable.h"
#include "runtime/core/Event.h"

namespace Engine {

/// Picks a number from a range, rising to the right or upwards. Its parts "Fill" and "Handle" are both optional; along
/// the axis it sets their anchors, so each moves across its own parent.
class Slider : public Selectable, public IDragHandler {
public:
    /// Raised inside the call or the drag that changes the value.
    Event<float> ValueChanged;

    [[nodiscard]] float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    [[nodiscard]] float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }
    void SetNormalizedValue(float share) { SetValue(Lerp(_minValue, _maxValue, share)); }

    [[nodiscard]] float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    [[nodiscard]] float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void OnDrag(const PointerEventData& event) override;
    void OnContentLoaded() override;

protected:
    /// The share of the track that the handle's anchors span.
    [[nodiscard]] virtual float HandleShare() const { return 0; }
    void PlaceParts() const;

private:
    /// The normalized value that puts the middle of the handle at a screen point.
    [[nodiscard]] float ShareAt(Vec2 screenPoint) const;

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    Axis _axis = Axis::Horizontal;
    Handle<RectTransform> _fillRect;
    Handle<RectTransform> _handleRect;
    /// Keeps a handle that was caught off centre from jumping.
    float _grip = 0;

    REFLECT(Slider, (Selectable), _value, _minValue, _maxValue, _wholeNumbers, _axis, _fillRect, _handleRect)
};

/// A slider whose handle is as long as the share of some content that is in view.
class Scrollbar final : public Slider {
public:
    [[nodiscard]] float Size() const { return _size; }
    void SetSize(float share);

private:
    [[nodiscard]] float HandleShare() const override { return _size; }

    float _size = 0.2f;

    REFLECT(Scrollbar, (Slider), _size)
};

}  // namespace Engine
