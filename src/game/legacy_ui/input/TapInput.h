#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/core/PointerEvents.h"

namespace GameUI {

/// Acts on several quick taps in a row. Its times are scaled seconds.
class TapInput : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    int tapCount = 2;
    /// Whether a press that ends more than `maxDistanceWithinTap` pixels from its start is no tap.
    bool useMaxDistanceWithinTap = false;
    float maxDistanceWithinTap = 10;
    float maxTapTime = 0.5f;
    /// From release to release.
    float maxTimeBetweenTaps = 1;

    void OnPointerDown(const Engine::PointerEventData& event) final;
    void OnPointerUp(const Engine::PointerEventData& event) final;

private:
    virtual void DoAction() = 0;

    [[nodiscard]] bool IsTap(Vec2 upPosition) const;
    void CountTap();

    bool _isDown = false;
    float _downTime = 0;
    Vec2 _downPosition;
    int _currentTapCount = 0;
    float _previousTapTime = 0;

    REFLECT(TapInput, (Engine::Component), tapCount, useMaxDistanceWithinTap, maxDistanceWithinTap, maxTapTime,
            maxTimeBetweenTaps)
};

}  // namespace GameUI
