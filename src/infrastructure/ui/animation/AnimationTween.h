#pragma once

#include <vector>

#include "infrastructure/ui/animation/SequenceParticipant.h"

namespace Infrastructure {

/// A participant that makes one tween and places it.
struct AnimationTween : SequenceParticipant {
    enum class Type { Join, Append, Prepend };
    REFLECT_NESTED_ENUM(Type, Join, Append, Prepend)

    Type type = Type::Join;
    /// In seconds, from where it is placed.
    float delay = 0;

    void Participate(Engine::Sequence& sequence) const final;
    /// An empty handle when there is nothing to animate, as when its target is missing.
    [[nodiscard]] virtual Engine::Tween Create() const = 0;

    REFLECT(AnimationTween, (SequenceParticipant), type, delay)
};

/// Several participants that are placed as one.
struct AnimationSequence final : AnimationTween {
    std::vector<AuthoredSequence> participants;

    [[nodiscard]] Engine::Tween Create() const override;
    void OnValidate(Engine::SceneObject& owner) override;
    [[nodiscard]] bool IsEmpty() const override { return participants.empty(); }

    REFLECT(AnimationSequence, (AnimationTween), participants)
};

/// A tween that takes a value to an end in a given time. A start value, where one is given, is applied as soon as the
/// sequence is built; what is read from the scene is read then too.
struct TimedAnimationTween : AnimationTween {
    /// In seconds.
    float duration = 0.5f;
    Engine::Ease ease = Engine::Ease::Linear;

    REFLECT(TimedAnimationTween, (AnimationTween), duration, ease)

protected:
    template <class ValueTween, class Start>
    [[nodiscard]] Engine::Tween Shape(const ValueTween& tween, const Start& start) const {
        if (start) tween.From(*start);
        return tween.SetEase(ease);
    }
};

}  // namespace Infrastructure
