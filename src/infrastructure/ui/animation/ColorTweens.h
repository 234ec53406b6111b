#pragma once

#include <optional>

#include "infrastructure/ui/animation/AnimationTween.h"
#include "runtime/core/Math.h"

namespace Engine {
class CanvasGroup;
class Graphic;
}  // namespace Engine

namespace Infrastructure {

struct CanvasGroupAlphaAnimationTween final : TimedAnimationTween {
    /// Unless set, the layout's own group, which is added if need be.
    Handle<Engine::CanvasGroup> group;
    float alpha = 0;
    std::optional<float> startAlpha;

    [[nodiscard]] Engine::Tween Create() const override;
    void OnValidate(Engine::SceneObject& owner) override;

    REFLECT(CanvasGroupAlphaAnimationTween, (TimedAnimationTween), group, alpha, startAlpha)
};

/// The base of the tweens of one graphic.
struct GraphicAnimationTween : TimedAnimationTween {
    /// Unless set, the first graphic on the layout's object or below.
    Handle<Engine::Graphic> graphic;

    void OnValidate(Engine::SceneObject& owner) override;

    REFLECT(GraphicAnimationTween, (TimedAnimationTween), graphic)
};

struct GraphicAlphaAnimationTween final : GraphicAnimationTween {
    float alpha = 0;
    std::optional<float> startAlpha;

    [[nodiscard]] Engine::Tween Create() const override;

    REFLECT(GraphicAlphaAnimationTween, (GraphicAnimationTween), alpha, startAlpha)
};

struct GraphicColorAnimationTween final : GraphicAnimationTween {
    Color color;
    std::optional<Color> startColor;
    /// When off, the graphic keeps the alpha that it has.
    bool alpha = true;

    [[nodiscard]] Engine::Tween Create() const override;

    REFLECT(GraphicColorAnimationTween, (GraphicAnimationTween), color, startColor, alpha)
};

/// Fades several graphics together. Its ease bends the whole, on top of each fade's default one.
struct GraphicsAlphaAnimationTween final : TimedAnimationTween {
    std::vector<Handle<Engine::Graphic>> graphic;
    float alpha = 0;
    std::optional<float> startAlpha;

    [[nodiscard]] Engine::Tween Create() const override;

    REFLECT(GraphicsAlphaAnimationTween, (TimedAnimationTween), graphic, alpha, startAlpha)
};

}  // namespace Infrastructure
