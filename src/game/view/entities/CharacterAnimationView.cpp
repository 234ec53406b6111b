/*
 * Translates the battle state of a character into animator parameters. Movement is read once per
 * world tick and attacks are checked each frame. Both compare with the value seen before and touch
 * the animator only on a change, so `OnInitialize` resets these memories for a reused view.
 */
#include "game/view/entities/CharacterAnimationView.h"

#include "corvantis/world/World.h"
#include "game/battle/characters/CharactersStatePart.h"
#include "game/battle/physics/PhysicsStatePartExt.h"

using namespace Corvantis;

namespace GameLogic {

namespace {

constexpr Engine::NameId DO_IDLE = "do_idle";
constexpr Engine::NameId DO_RUN = "do_run";
constexpr Engine::NameId DO_ATTACK = "do_attack";
constexpr int ATTACK_LAYER = 1;

uint32_t CurrentTick() {
    return Require(World::Instance(), "world").Tick();
}

}  // namespace

void CharacterAnimationView::OnInitialize() {
    if (!animator) return;
    SetRunning(false);
    _previousTick = CurrentTick();
    _previousMovementSpeed = 0;
    _previousCast = Entity::EMPTY;
}

void CharacterAnimationView::OnUpdate() {
    if (!animator) return;
    UpdateMovement();
    if (doAttackAnimation) UpdateAttack();
}

void CharacterAnimationView::UpdateMovement() {
    const uint32_t tick = CurrentTick();
    // Several frames may fall within one tick, and the later ones have nothing new to read.
    if (std::exchange(_previousTick, tick) == tick) return;

    float speed = ServiceLocator<CharactersStatePart>::Require().ReadCharacterMovementSpeed(GetEntity());
    // At speed 4 and size 2 this leaves 2; with a `runAnimationSpeed` of 0.5 the animator then
    // plays at 1.
    if (const float size = PhysicsStatePartExt::ReadScale(GetEntity()).x; speed > 0 && size > 0) speed /= size;
    if (std::exchange(_previousMovementSpeed, speed) == speed) return;

    SetRunning(speed != 0);
    // Standing still needs 1, since a speed of 0 would freeze the idle clip too.
    animator->speed = speed != 0 ? speed * runAnimationSpeed : 1;
}

void CharacterAnimationView::UpdateAttack() {
    const Entity cast = CharactersStatePartExt::ReadCharacterCurrentCast(GetEntity());
    if (std::exchange(_previousCast, cast) == cast) return;
    // The cast is already remembered, so one that finds the layer busy is not made up for later.
    if (animator->CurrentClipCount(ATTACK_LAYER) < 1) animator->SetTrigger(DO_ATTACK);
}

void CharacterAnimationView::SetRunning(bool isRunning) const {
    animator->SetBool(DO_RUN, isRunning);
    animator->SetBool(DO_IDLE, !isRunning);
}

}  // namespace GameLogic
