/*
 * Turns the body pairs stored by the physics step into per-entity lists of contacts that last
 * until the next update. Update empties both archetypes, takes the stored events and passes each
 * enabled kind to Deliver, which offers a pair to both of its sides.
 */
#include "game/battle/physics/CollisionEventSystem.h"

#include "game/battle/physics/PhysicsStatePartExt.h"

namespace GameLogic {
namespace {

using namespace Corvantis;
using Engine::CollisionResponse;

template <class Component>
void Deliver(std::span<const Engine::BodyPair> events, CollisionResponse response,
             SimpleList<Entity> Component::* list) {
    const auto tell = [&](Entity receiver, Entity other) {
        // The collider is read as it is now, so a receiver that has lost its own since the step
        // hears nothing, while the other side may still list it.
        const PhysicsCollider collider = PhysicsStatePartExt::ReadCollider(receiver);
        if (!collider.IsValid() || collider.value->material.collisionResponse != response) return;
        (ArchetypesStateExt::Get<Component>(receiver).*list).Add(other);
    };
    for (const auto [a, b] : events) {
        tell(EntityOf(a), EntityOf(b));
        tell(EntityOf(b), EntityOf(a));
    }
}

}  // namespace

void CollisionEventSystem::Update(float) {
    ServiceLocator<Archetype<CollisionPhysicsEvent>>::Require().Clear();
    ServiceLocator<Archetype<TriggerPhysicsEvent>>::Require().Clear();

    auto& state = ServiceLocator<PhysicsEventsLocalStatePart>::Require();
    // Taking the events out, even when both switches are off, keeps a later update without new
    // ones from delivering the same pairs twice.
    const std::optional<PhysicsEvents> events = std::exchange(state.physicsEvents, std::nullopt);
    if (!events) return;
    if (state.sendCollisionEvents) SendCollisionEvents(events->collisionEvents);
    if (state.sendTriggerEvents) SendTriggerEvents(events->triggerEvents);
}

void CollisionEventSystem::SendCollisionEvents(std::span<const Engine::BodyPair> events) {
    Deliver(events, CollisionResponse::CollideRaiseCollisionEvents, &CollisionPhysicsEvent::collisionEntities);
}

void CollisionEventSystem::SendTriggerEvents(std::span<const Engine::BodyPair> events) {
    Deliver(events, CollisionResponse::RaiseTriggerEvents, &TriggerPhysicsEvent::triggerEntities);
}

}  // namespace GameLogic
