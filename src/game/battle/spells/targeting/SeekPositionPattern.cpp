/*
 * Places a cast on its position root, turned as the root is.
 */
#include "game/battle/spells/targeting/SeekPositionPattern.h"

#include "game/battle/physics/PhysicsStatePartExt.h"

namespace GameLogic {

std::optional<Placement> ForwardDirectionSeekPositionPattern::CreateTransform(const SeekTargetCache&,
                                                                              const SeekTargetRequest& request) const {
    // Other root points still succeed, with a default placement of rotation 0; only a missing
    // character or source gives nothing.
    if (positionRootPoint != RootPoint::Character && positionRootPoint != RootPoint::Source) return Placement();

    const Entity root = FindPositionRoot(request);
    if (root.IsEmpty()) return std::nullopt;
    return Placement{PhysicsStatePartExt::ReadPosition(root), PhysicsStatePartExt::ReadRotation(root)};
}

}  // namespace GameLogic
