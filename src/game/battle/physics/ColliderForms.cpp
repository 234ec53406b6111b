#include "game/battle/physics/ColliderForms.h"

#include "game/battle/physics/ColliderExt.h"

namespace GameLogic {

PhysicsCollider BoxForm::CreateCollider(Vec2 scale, CollisionFilter filter) const {
    return ColliderExt::GetBox({}, scale * size, filter);
}

PhysicsCollider CircleForm::CreateCollider(Vec2 scale, CollisionFilter filter) const {
    return ColliderExt::GetSphere({}, scale.x * radius, filter);
}

PhysicsCollider PolygonForm::CreateCollider(Vec2 scale, CollisionFilter filter) const {
    return ColliderExt::GetPolygon(points, scale, filter);
}

}  // namespace GameLogic
