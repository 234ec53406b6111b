/*
 * Lets each spell's patterns change its position and rotation, then turns local spaces into world
 * placements. A spell with a `SpellLocalSpace` is moved within that space, so the second pass must
 * follow the first and put it where its parent stands by then. `Place` goes up the chain of
 * parents before it places a spell, and marks visited ids in a bitset, so the order of the store
 * does not matter.
 */
#include "game/battle/spells/systems/SpellMovementSystem.h"

#include "corvantis/world/ArchetypesState.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/spells/patterns/MovementPatterns.h"
#include "game/battle/spells/patterns/RotationPatterns.h"
#include "game/battle/spells/state/SpellComponents.h"
#include "game/battle/spells/systems/ForEachElement.h"

namespace GameLogic {

using namespace Corvantis;
using namespace PhysicsStatePartExt;

namespace {

SpellLocalSpace* FindLocalSpace(Entity entity) {
    using namespace ArchetypesStateExt;
    return Has<SpellLocalSpace>(entity) ? &Get<SpellLocalSpace>(entity) : nullptr;
}

void MoveAndTurn(Entity spell, const SpellMovementHandler& handler, float deltaTime) {
    SpellLocalSpace* space = FindLocalSpace(spell);
    if (handler.movementPattern) {
        handler.movementPattern->Move(spell, space ? space->localPosition : GetPosition(spell), deltaTime);
    }
    if (handler.rotationPattern) {
        handler.rotationPattern->Rotate(spell, space ? space->localRotation : GetRotation(spell).rad, deltaTime);
    }
}

}  // namespace

void SpellMovementSystem::Update(float deltaTime) {
    ForEachElement<SpellMovementHandler>(
        [=](Entity spell, const SpellMovementHandler& handler) { MoveAndTurn(spell, handler, deltaTime); });

    // Marks left from the last update would keep `Place` from doing anything.
    _passedLocalSpaceBuffer.reset();
    ForEachElement<SpellLocalSpace>([this](Entity spell, SpellLocalSpace& space) { Place(spell, space); });
}

void SpellMovementSystem::Place(Entity spell, SpellLocalSpace& space) {
    if (_passedLocalSpaceBuffer[spell.id]) return;
    // Marked before going up to the parent, so a ring of parents ends the recursion instead of
    // going round forever.
    _passedLocalSpaceBuffer[spell.id] = true;

    const Entity parent = space.spaceEntity;
    if (EntitiesStateExt::IsExist(parent)) {
        if (SpellLocalSpace* parentSpace = FindLocalSpace(parent)) Place(parent, *parentSpace);
        // Once the parent is gone, this keeps the last position read, and the spell stays placed
        // around it.
        space.previousSpacePosition = ReadPosition(parent);
    }

    Vec2 offset = space.localPosition;
    float rotation = space.localRotation;
    if (space.applyParentRotation) {
        const float parentRotation = ReadRotation(parent);
        offset = Generic::Float2MathExt::Rotate_Rad(offset, parentRotation);
        rotation += parentRotation;
    }
    SetPositionAndRotation(spell, space.previousSpacePosition + offset, rotation);
}

}  // namespace GameLogic
