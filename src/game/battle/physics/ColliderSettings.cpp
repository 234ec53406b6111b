/*
 * Gives an entity its authored body, dynamic or kinematic, with one filter and material for either
 * kind.
 */
#include "game/battle/physics/ColliderSettings.h"

#include "game/battle/physics/ColliderExt.h"
#include "game/battle/physics/PhysicsMaterialConfig.h"

namespace GameLogic {

void ColliderSettings::Apply(Entity entity, CollisionFilter filter, const PhysicsMaterialConfig& materialConfig) const {
    if (!form) return;
    // CollisionEventSystem delivers for neither kind of event on a `Collide` response.
    const CollisionData data{filter, materialConfig.CreateMaterial(Engine::CollisionResponse::Collide)};
    if (isColliderDynamic) {
        ColliderExt::ApplyDynamicCollider(entity, *form, data);
    } else {
        ColliderExt::ApplyKinematicCollider(entity, *form, data);
    }
}

}  // namespace GameLogic
