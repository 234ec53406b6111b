/*
 * Converts a spell's world position and rotation into values relative to the entity that it
 * follows.
 */
#include "game/battle/spells/state/SpellComponents.h"

#include "game/battle/physics/PhysicsStatePartExt.h"

namespace GameLogic {

SpellLocalSpace::SpellLocalSpace(Entity space, Vec2 position, float rotation, bool applyParentRotation)
    : localRotation(rotation),
      spaceEntity(space),
      previousSpacePosition(PhysicsStatePartExt::ReadPosition(space)),
      applyParentRotation(applyParentRotation) {
    localPosition = position - previousSpacePosition;
    if (!applyParentRotation) return;

    const float spaceRotation = PhysicsStatePartExt::ReadRotation(space);
    localPosition = Generic::Float2MathExt::Rotate_Rad(localPosition, -spaceRotation);
    // A spell at 1.5 rad in a space turned by 0.5 stores 1, so adding the space's rotation gives
    // 1.5 again.
    localRotation -= spaceRotation;
}

}  // namespace GameLogic
