/*
 * Copies an entity's physics body to the view's root on each update: position and rotation in one
 * call, then the scale.
 */
#include "game/view/entities/TranslationView.h"

#include "corvantis/world/EntitiesState.h"
#include "game/battle/physics/PhysicsStatePart.h"
#include "game/view/core/GroundSpace.h"
#include "game/view/core/ViewHandler.h"

using namespace Corvantis;

namespace GameLogic {

void TranslationView::OnUpdate() {
    const Entity entity = GetEntity();
    if (!EntitiesStateExt::IsExist(entity)) return;

    const PhysicsBody& body = ServiceLocator<PhysicsStatePart>::Require().ReadPhysicsData(entity).physicsBody;
    Engine::Transform& root = Handler().GetTransform();
    root.SetPositionAndRotation(GroundSpace::ToScene(body.position), GroundSpace::Yaw(-body.rotation));

    // The body's x scale also serves as the height: (2, 3) on the ground becomes (2, 2, 3).
    const Vec3 scale(body.scale.x, body.scale.x, body.scale.y);
    // Left alone once a target is named, since a target below the root would otherwise be scaled
    // twice.
    if (!scaleTarget && scaleTargets.empty()) root.SetLocalScale(scale);
    if (scaleTarget) scaleTarget->SetLocalScale(scale);
    for (const auto& target : scaleTargets) target->SetLocalScale(scale);
}

}  // namespace GameLogic
