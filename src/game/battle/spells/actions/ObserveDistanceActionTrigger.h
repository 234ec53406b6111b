#pragma once

#include <utility>

#include "game/battle/spells/actions/SpellActionHandler.h"
#include "game/battle/spells/state/RootPoint.h"
#include "game/battle/spells/state/SpellExt.h"

namespace Engine {
class PhysicsWorld;
}

namespace GameLogic {

/// Fires while the edge of a target lies in a ring. Of the squad it watches only the first member that is alive,
/// which keeps it cheap enough for every mob of a horde.
struct ObserveDistanceActionTrigger final : SpellActionTrigger {
    /// Seconds between looks while it sees nothing.
    float checkTargetCooldown = 0;
    /// Seconds from firing to the next look.
    Affect period = 0;
    /// That wait starts only when what it started is over.
    bool waitActionDuration = false;
    /// The ring's radii, in either order.
    Affect fromObserveRadius = 0;
    Affect toObserveRadius = 0;
    /// Both count from the edge of the character's body.
    bool indentCharacterRadius = false;
    RootPoint rootPoint = RootPoint::Character;
    TargetMask targetMask = SideType::Enemy;

    void ApplyTrigger(Entity actionEntity, const SpellApplyContext& spellContext) const override;

    [[nodiscard]] bool HasTarget(const Engine::PhysicsWorld& collisionWorld, Entity spell) const;
    [[nodiscard]] std::pair<float, float> GetFullObserveMinMaxRadius(Entity spell) const;

    REFLECT(ObserveDistanceActionTrigger, (SpellActionTrigger), checkTargetCooldown, period, waitActionDuration,
            fromObserveRadius, toObserveRadius, indentCharacterRadius, rootPoint, targetMask)
};

}  // namespace GameLogic
