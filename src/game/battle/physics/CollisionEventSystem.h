#pragma once

#include "corvantis/world/WorldSystem.h"
#include "game/battle/physics/PhysicsEvents.h"

namespace GameLogic {

/// Drops last tick's contact components and, where delivery is on, makes this tick's from the step's events.
/// Of a pair, only the side whose own material raises that kind of event hears of the other.
class CollisionEventSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;

    static void SendCollisionEvents(std::span<const Engine::BodyPair> events);
    static void SendTriggerEvents(std::span<const Engine::BodyPair> events);
};

}  // namespace GameLogic
