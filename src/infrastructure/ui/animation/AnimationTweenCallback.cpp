/*
 * Hooks callbacks into a sequence at the place or event that their type names, and lets them
 * switch an object or a sprite when they run. `Jump` raises a shared flag while it moves a
 * sequence, and `Immediate` reads it from within a callback.
 */
#include "infrastructure/ui/animation/AnimationTweenCallback.h"

#include "engine/ui/graphics/Image.h"
#include "infrastructure/ui/logging/GUIDebug.h"
#include "runtime/core/Disposable.h"
#include "runtime/core/Static.h"

namespace Infrastructure {

using namespace Engine;

namespace {

// One flag serves all sequences. It is returned by reference so that `Jump` can set and restore
// it.
bool& IsJumping() {
    return Static<bool, AnimationTweenCallback>();
}

bool HasTarget(const Object* target) {
    if (!target) GUIDebug::LogError("Target is null!");
    return target != nullptr;
}

}  // namespace

bool AnimationTweenCallback::Immediate() {
    return IsJumping();
}

// Restores the earlier value and not simply false: a nested jump saves true and puts true back, so
// the outer jump's remaining callbacks still see it set.
void AnimationTweenCallback::Jump(const Sequence& sequence, float seconds) {
    // A callback may start a jump of its own.
    const ScopeExit restore([wasJumping = std::exchange(IsJumping(), true)] { IsJumping() = wasJumping; });
    sequence.Goto(seconds, /*withCallbacks=*/true);
}

void AnimationTweenCallback::Participate(Sequence& sequence) const {
    const Action callback(this, &AnimationTweenCallback::OnCallback);
    EnsureSequence(sequence);
    switch (type) {
        case Type::OnStart: sequence.OnStart(callback); break;
        case Type::OnComplete: sequence.OnComplete(callback); break;
        case Type::Join: sequence.JoinCallback(callback); break;
        case Type::Append: sequence.AppendCallback(callback); break;
        case Type::Prepend: sequence.PrependCallback(callback); break;
        case Type::OnKill: sequence.OnKill(callback); break;
    }
}

void SceneObjectActivationTweenCallback::OnCallback() const {
    // A missing target is logged and skipped, and the sequence goes on.
    if (HasTarget(target)) target->SetActive(active);
}

void SceneObjectActivationTweenCallback::OnValidate(SceneObject& owner) {
    if (!target) target = owner;
}

void SetSpriteTweenCallback::OnCallback() const {
    if (HasTarget(target)) target->SetSprite(sprite);
}

}  // namespace Infrastructure
