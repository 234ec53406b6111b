/*
 * Moves a tile and what stands on it in and out of the battle. While a tile is laid, its scene
 * object is active and each circle obstacle on it has a physics entity; taking the tile away
 * requests the destruction of those entities and hides the object, so the same tile can be laid
 * again. `OnContentLoaded` settles the list of sub-objects that both passes walk.
 */
#include "game/config/levels/LocationTile.h"

#include <ranges>

#include "corvantis/services/ServiceLocator.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "engine/scene/Transform.h"
#include "game/battle/physics/ColliderExt.h"
#include "game/battle/physics/GameGroup.h"
#include "game/battle/physics/PhysicsMaterialConfig.h"
#include "game/battle/physics/PhysicsStatePartExt.h"

using namespace Corvantis;

namespace GameLogic {

void CircleGameObstacle::Initialize() {
    const Engine::Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    const float yaw = ToEuler(transform.Rotation()).y * Generic::Float2MathExt::DEG_TO_RAD;
    const CollisionData collision{
        GameGroupExt::GetCollisionFilter(GameGroupType::Obstacle),
        ServiceLocator<const PhysicsMaterialConfig>::Require().CreateMaterial(Engine::CollisionResponse::Collide)};

    _entity = Entity::Create(Name());
    // Physics works on the ground plane, so z becomes the second coordinate. In that plane a turn
    // about y runs the other way, hence the minus: 90 degrees give about -1.57.
    PhysicsStatePartExt::SetPositionAndRotation(_entity, {position.x, position.z}, -yaw);
    // A mirrored object has a negative x scale, yet a size must be positive: -2 counts as 2.
    ColliderExt::ApplyKinematicCollider(_entity, Require(form, "form"), Vec2(std::abs(transform.WorldScale().x)),
                                        collision);
}

void CircleGameObstacle::DeInitialize() {
    DestroyStatePartExt::RequestDestroy(_entity);
}

void LocationTile::Initialize() {
    GetSceneObject().SetActive(true);
    for (const auto& subObject : subObjects) subObject->Initialize();
}

void LocationTile::DeInitialize() {
    // Backwards, so that what entered last leaves first.
    for (const auto& subObject : subObjects | std::views::reverse) subObject->DeInitialize();
    GetSceneObject().SetActive(false);
}

void LocationTile::OnContentLoaded() {
    // Written as a negation so that NaN is refused too.
    if (!(tileSize > 0)) throw ArgumentException("A tile needs a positive size.", "tileSize");
    // A list set in content wins; searching as well would add its entries twice.
    if (!subObjects.empty()) return;
    for (TileSubObject* subObject : GetComponentsInChildren<TileSubObject>(true)) subObjects.emplace_back(subObject);
}

}  // namespace GameLogic
