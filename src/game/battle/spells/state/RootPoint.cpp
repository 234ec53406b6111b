/*
 * Resolves a root point to an entity, checking that a character or spell still exists, while the
 * world's shared entity is returned without a check.
 */
#include "game/battle/spells/state/RootPoint.h"

#include "corvantis/world/EntitiesState.h"

namespace GameLogic {

using namespace Corvantis;

Entity FindRoot(RootPoint rootPoint, Entity character, Entity spell) {
    const auto ifExists = [](Entity root) { return EntitiesStateExt::IsExist(root) ? root : Entity::EMPTY; };
    switch (rootPoint) {
        case RootPoint::Character: return ifExists(character);
        case RootPoint::Source: return ifExists(spell);
        case RootPoint::World: return ServiceLocator<EntitiesState>::Require().SharedEntity();
    }
    // Each named value returns above, so only a number cast to the enum gets here.
    throw OutOfRangeException("There is no such root point.");
}

}  // namespace GameLogic
