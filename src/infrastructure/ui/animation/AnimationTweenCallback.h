#pragma once

#include "infrastructure/ui/animation/SequenceParticipant.h"
#include "runtime/core/Lifetime.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Infrastructure {

/// A participant that acts when the sequence reaches it. A sequence has one start, one completion and one kill
/// callback, so a later participant of such a type replaces the earlier.
struct AnimationTweenCallback : SequenceParticipant, Guarded {
    enum class Type { OnStart, OnComplete, Join, Append, Prepend, OnKill };
    REFLECT_NESTED_ENUM(Type, OnStart, OnComplete, Join, Append, Prepend, OnKill)

    Type type = Type::Append;

    /// True while a sequence is jumped and not played: the time to keep a sound silent.
    [[nodiscard]] static bool Immediate();
    /// Moves a sequence to a time, running the callbacks on the way with `Immediate` set.
    static void Jump(const Engine::Sequence& sequence, float seconds);

    void Participate(Engine::Sequence& sequence) const final;
    virtual void OnCallback() const = 0;

    REFLECT(AnimationTweenCallback, (SequenceParticipant), type)
};

struct SceneObjectActivationTweenCallback final : AnimationTweenCallback {
    /// Unless set, the layout's own object.
    Handle<Engine::SceneObject> target;
    bool active = false;

    void OnCallback() const override;
    void OnValidate(Engine::SceneObject& owner) override;

    REFLECT(SceneObjectActivationTweenCallback, (AnimationTweenCallback), target, active)
};

struct SetSpriteTweenCallback final : AnimationTweenCallback {
    Handle<Engine::Image> target;
    const Engine::Sprite* sprite = nullptr;

    void OnCallback() const override;

    REFLECT(SetSpriteTweenCallback, (AnimationTweenCallback), target, sprite)
};

}  // namespace Infrastructure
