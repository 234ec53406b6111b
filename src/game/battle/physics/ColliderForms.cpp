/*
 * Turns authored shapes into colliders by applying the scale to their dimensions and passing the
 * result to the ColliderExt factories, with boxes and circles centred on the body.
 */
#include "game/battle/physics/ColliderForms.h"

#include "game/battle/physics/ColliderExt.h"
#include "runtime/core/Exception.h"

namespace GameLogic {

PhysicsCollider BoxForm::CreateCollider(Vec2 scale, CollisionFilter filter) const {
    return ColliderExt::GetBox({}, scale * size, filter);
}

void BoxForm::OnAfterDeserialize() const {
    // The negated test also refuses NaN, for which `size.x > 0` is false just as it is for 0.
    if (!(size.x > 0 && size.y > 0)) throw InvalidValueException(".size", "Both sides must be above 0.");
}

PhysicsCollider CircleForm::CreateCollider(Vec2 scale, CollisionFilter filter) const {
    return ColliderExt::GetSphere({}, scale.x * radius, filter);
}

void CircleForm::OnAfterDeserialize() const {
    if (!(radius > 0)) throw InvalidValueException(".radius", "It must be above 0.");
}

PhysicsCollider PolygonForm::CreateCollider(Vec2 scale, CollisionFilter filter) const {
    return ColliderExt::GetPolygon(points, scale, filter);
}

}  // namespace GameLogic
