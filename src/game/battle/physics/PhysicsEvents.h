#pragma once

#include <optional>
#include <span>

#include "corvantis/collections/SimpleList.h"
#include "corvantis/world/ArchetypesState.h"
#include "game/battle/physics/EntityBodyId.h"

namespace GameLogic {

// An entity has these two components for the one tick after a step in which it got such an event.

struct CollisionPhysicsEvent {
    Corvantis::SimpleList<Entity> collisionEntities;
};

struct TriggerPhysicsEvent {
    Corvantis::SimpleList<Entity> triggerEntities;
};

/// Brings the stores of the two contact components into a world.
class PhysicsEventsStatePart final : public Corvantis::WorldStatePart {
public:
    void Initialize() override {
        Corvantis::ArchetypesStateExt::RegisterArchetype<CollisionPhysicsEvent>(CAPACITY);
        Corvantis::ArchetypesStateExt::RegisterArchetype<TriggerPhysicsEvent>(CAPACITY);
    }

private:
    static constexpr int CAPACITY = 256;
};

/// Views into the physics world, good until its next step.
struct PhysicsEvents {
    std::span<const Engine::BodyPair> collisionEvents;
    std::span<const Engine::BodyPair> triggerEvents;
};

/// Carries a step's events to the `CollisionEventSystem`.
class PhysicsEventsLocalStatePart final : public Corvantis::WorldStatePart {
public:
    std::optional<PhysicsEvents> physicsEvents;
    /// Nothing in the game turns these on, so touching does no damage: mobs hurt through their spells.
    bool sendCollisionEvents = false;
    bool sendTriggerEvents = false;
};

}  // namespace GameLogic
