/*
 * Turns spells in each update: at a steady speed, by their movement, or towards a target. Apply
 * stores the pattern in the spell's SpellMovementHandler, which also keeps the aim target and its
 * last known position. Aiming takes two steps: Rotate queues a request with the SeekTargetSystem,
 * and ReceiveSeekRequest writes the answer into the handler. The patterns are const and keep
 * nothing about a single spell themselves.
 */
#include "game/battle/spells/patterns/RotationPatterns.h"

#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "corvantis/world/EntitiesState.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/spells/state/SpellComponents.h"
#include "game/battle/spells/targeting/SeekTargetSystem.h"
#include "game/battle/tags/TagsStatePart.h"

namespace GameLogic {

using namespace Corvantis;
using namespace PhysicsStatePartExt;
using ArchetypesStateExt::Get;
using Generic::Float2MathExt::Atan;

void RotationPattern::Apply(Entity spell) const {
    Get<SpellMovementHandler>(spell).rotationPattern = this;
}

void AngleRotationPattern::Rotate(Entity spell, float& localRotation, float deltaTime) const {
    localRotation += rotationSpeed.CalculateValue(spell) * deltaTime;
}

void MovementDirectionRotationPattern::Rotate(Entity spell, float& localRotation, float deltaTime) const {
    // This is what keeps an aimed shot without a target flying straight.
    if (SpellExt::HasMovedInThisUpdate(spell)) return;

    const float backwards = Atan(ReadPreviousPosition(spell) - ReadPosition(spell));
    localRotation = instantRotation ? backwards
                                    : FloatMathExt::SmoothStepRad(localRotation, backwards,
                                                                  rotationSpeed.CalculateValue(spell) * deltaTime);
}

void AimRotationPattern::Rotate(Entity spell, float& localRotation, float deltaTime) const {
    SpellMovementHandler& handler = Get<SpellMovementHandler>(spell);
    // A copy from before the request, so this turn still follows the old target, whatever the
    // request brings.
    const Entity target = handler.rotationAimTarget;
    if (NeedsTarget(target)) RequestTarget(spell);
    if (target.IsEmpty()) return MovementDirectionRotationPattern::Rotate(spell, localRotation, deltaTime);

    // When the target is gone, the spell keeps turning towards the place where it was last seen.
    if (EntitiesStateExt::IsExist(target)) handler.rotationAimPosition = ReadPosition(target);
    localRotation += CalculateTurn(spell, handler.rotationAimPosition, deltaTime);
}

void AimRotationPattern::ReceiveSeekRequest(SeekTargetCache& cache, const SeekTargetRequest& request) const {
    const Entity root = FindRoot(aimRootPoint, request.character, request.source);
    // The root is looked up again, because it may have gone since the request was made.
    if (root.IsEmpty()) return;

    const FindTargetPattern& pattern = At(findTargetPatterns, request.patternIndex).value;
    pattern.FilterTargets(root, request, cache, {.maxDistance = aimDistance.CalculateValue(request.source)});
    // A failed search leaves the handler as it is, so the old target and aim position stay in use.
    if (!pattern.SelectTarget(cache, request)) return;

    SpellMovementHandler& handler = Get<SpellMovementHandler>(request.source);
    handler.rotationAimTarget = cache.target;
    // The target may be gone before the next turn looks at it.
    handler.rotationAimPosition = ReadPosition(cache.target);
}

bool AimRotationPattern::NeedsTarget(Entity currentTarget) const {
    switch (aimBhv) {
        // Asks in every turn until a target is found, and then keeps that one even after its
        // death.
        case AimBhv::AimAtStart: return currentTarget.IsEmpty();
        // A dead target is given up, and a new one is requested in each turn until an answer
        // replaces it.
        case AimBhv::AimIfNoTarget: return DestroyStatePartExt::IsDead(currentTarget);
        case AimBhv::AimAlways: return true;
    }
    return false;
}

void AimRotationPattern::RequestTarget(Entity spell) const {
    const auto* pattern = Generic::ConditionToValueExt::FindAny(findTargetPatterns, GameConditionContext(spell));
    // With no entry whose condition holds, no request is made and the handler keeps what it has.
    if (!pattern) return;

    const Entity character = SpellExt::ReadOwner(spell);
    const Entity root = FindRoot(aimRootPoint, character, spell);
    if (root.IsEmpty()) return;

    pattern->value.CreateAimTargetQuery(root, spell, aimDistance.CalculateValue(spell));
    // FindAny returns a pointer into the list, so the distance from its start is the index: the
    // third entry gives 2. ReceiveSeekRequest uses it to take the same entry without testing the
    // conditions again.
    const int patternIndex = static_cast<int>(pattern - findTargetPatterns.data());
    SeekTargetSystem::AddRequest(*this,
                                 {.character = character, .source = spell, .count = 1, .patternIndex = patternIndex});
}

float AimRotationPattern::CalculateTurn(Entity spell, Vec2 aimPosition, float deltaTime) const {
    // The difference between two world angles can be added to a local rotation as it is. Facing
    // 0.2 with the aim at 0.5 gives a turn of 0.3.
    const float turn = FloatMathExt::DeltaRad(ReadRotation(spell), Atan(aimPosition - ReadPosition(spell)));
    // The smoothing starts from 0 because the turn is relative to the present facing.
    return instantRotation ? turn : FloatMathExt::SmoothStep(0, turn, rotationSpeed.CalculateValue(spell) * deltaTime);
}

}  // namespace GameLogic
