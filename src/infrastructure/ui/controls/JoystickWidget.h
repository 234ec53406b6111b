#pragma once

#include "engine/ui/core/PointerEvents.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"

namespace Infrastructure {

/// The area in which a finger can take the stick. It adds its own hit area if it has no graphic.
class JoystickWidgetLayout : public UIBaseLayout,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler,
                             public Engine::IDragHandler {
public:
    /// A direct child, whose width is the stick's range. Unless set, its part "Frame".
    Handle<Engine::RectTransform> frameTransform;
    /// A child of the frame. Unless set, its part "Stick".
    Handle<Engine::RectTransform> stickTransform;
    /// Of the images on the frame and the stick.
    Color normalColor{1, 1, 1, 0.33f};
    Color pressColor = Color::White();
    float colorTweenDuration = 0.5f;

    Event<const Engine::PointerEventData&> PointerDown;
    Event<const Engine::PointerEventData&> PointerUp;
    Event<const Engine::PointerEventData&> Dragged;

    void OnPointerDown(const Engine::PointerEventData& event) override { PointerDown.Invoke(event); }
    void OnPointerUp(const Engine::PointerEventData& event) override { PointerUp.Invoke(event); }
    void OnDrag(const Engine::PointerEventData& event) override { Dragged.Invoke(event); }

    void OnContentLoaded() override;

    REFLECT(JoystickWidgetLayout, (UIBaseLayout), frameTransform, stickTransform, normalColor, pressColor,
            colorTweenDuration)
};

/// A floating joystick: the frame jumps to where a finger lands, and the stick follows that finger, and no other.
class JoystickWidget : public UIWidgetOf<JoystickWidgetLayout> {
public:
    /// Whenever the axes are set, changed or not.
    Event<Vec2> Updated;

    /// No longer than 1.
    [[nodiscard]] Vec2 Axes() const { return _axes; }
    [[nodiscard]] bool IsStickUsed() const { return _lastPointerId.has_value(); }

protected:
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override { _pressAnimation.Kill(); }
    void OnHide() override { Clear(); }
    void OnDispose() override { Clear(); }

private:
    void BuildPressAnimation();
    void OnPointerDown(const Engine::PointerEventData& event);
    void OnDrag(const Engine::PointerEventData& event);
    void OnPointerUp(const Engine::PointerEventData& event);
    void Clear();
    void SetAxes(Vec2 axes);

    /// Anchored, so that it holds when the screen is resized.
    Vec2 _initialCenterPosition{0};
    Vec2 _axes{0};
    std::optional<int> _lastPointerId;
    Engine::Sequence _pressAnimation;
    float _radius = 0;
};

}  // namespace Infrastructure
