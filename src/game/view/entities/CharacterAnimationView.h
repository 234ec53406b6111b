#pragma once

#include "engine/render/animation/Animator.h"
#include "game/view/core/View.h"

namespace GameLogic {

/// Sets the bools "do_idle" and "do_run" by a character's speed, and the trigger "do_attack" when it begins a cast
/// while layer 1 plays nothing. Without an animator it does nothing.
class CharacterAnimationView final : public View {
public:
    bool doAttackAnimation = false;
    Engine::Handle<Engine::Animator> animator;
    /// The animator's speed for each unit of the movement stat; a larger character takes slower steps.
    float runAnimationSpeed = 0;

    void OnInitialize() override;
    void OnUpdate() override;

private:
    void UpdateMovement();
    void UpdateAttack();
    void SetRunning(bool isRunning) const;

    uint32_t _previousTick = 0;
    float _previousMovementSpeed = 0;
    Corvantis::Entity _previousCast;

    REFLECT(CharacterAnimationView, (View), doAttackAnimation, animator, runAnimationSpeed)
};

}  // namespace GameLogic
