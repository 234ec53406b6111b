#pragma once

#include "engine/render/effects/SpriteRenderer.h"
#include "engine/scene/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/view/core/View.h"

namespace GameLogic {

/// Shows a capture zone and how far it is filled; both swell and vanish when it is captured.
/// The two nodes are modelled one unit across.
class CapturableInteractionObjectView final : public View {
public:
    Engine::Handle<Engine::Transform> captureAreaTransform;
    Engine::Handle<Engine::Transform> captureProgressTransform;
    Engine::Handle<Engine::SpriteRenderer> captureProgressRenderer;
    /// The fill's alpha is this curve of the progress, times the target.
    Engine::AnimationCurve captureProgressTransparency = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float targetCaptureTransparency = 1;
    float captureAnimationExtraScale = 1.075f;
    float captureAnimationDelayToHide = 0.5f;
    float captureAnimationHideTime = 0.5f;

    void OnInitialize() override;
    void OnUpdate() override;

private:
    void ShowProgress(float progress, float radius) const;
    [[nodiscard]] Engine::Tween AnimateCapture(Engine::Transform& transform, float size) const;

    bool _isCaptureFinished = false;
    std::array<Engine::Tween, 2> _animations;

    REFLECT(CapturableInteractionObjectView, (View), captureAreaTransform, captureProgressTransform,
            captureProgressRenderer, captureProgressTransparency, targetCaptureTransparency, captureAnimationExtraScale,
            captureAnimationDelayToHide, captureAnimationHideTime)
};

}  // namespace GameLogic
