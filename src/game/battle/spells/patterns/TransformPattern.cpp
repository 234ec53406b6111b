/*
 * Writes a new spell's world position and rotation and, unless it belongs to the world, attaches
 * it to the character or source that it follows. The shorter overloads fill in what is missing and
 * end in the longest one.
 */
#include "game/battle/spells/patterns/TransformPattern.h"

#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/EntitiesState.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/spells/state/SpellComponents.h"

namespace GameLogic {

using namespace Corvantis;

void TransformPattern::Apply(Entity spell, Entity character) const {
    if (localSpace == LocalSpaceType::World) return;
    Apply(spell, character, PhysicsStatePartExt::ReadPosition(character), PhysicsStatePartExt::ReadRotation(character));
}

void TransformPattern::Apply(Entity spell, Entity character, Vec2 position, Rotation rotation) const {
    // With the character passed as source too, Character and Source pick the same entity.
    Apply(spell, character, character, position, rotation);
}

void TransformPattern::Apply(Entity spell, Entity character, Entity source, Vec2 position, Rotation rotation) const {
    PhysicsStatePartExt::SetPositionAndRotation(spell, position, rotation);
    if (localSpace == LocalSpaceType::World) return;
    // Takes world values and converts them: a spell at (5, 1) following an unrotated entity at (3,
    // 1) is stored with the local position (2, 0).
    ArchetypesStateExt::Get<SpellLocalSpace>(spell) = {ChooseSpace(character, source), position, rotation,
                                                       rotateLocalPosition};
}

bool TransformPattern::IsLocalSpaceValid(Entity character, Entity source) const {
    return localSpace == LocalSpaceType::World || EntitiesStateExt::IsExist(ChooseSpace(character, source));
}

}  // namespace GameLogic
