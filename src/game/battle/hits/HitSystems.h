#pragma once

#include "corvantis/world/WorldSystem.h"

namespace GameLogic {

class InvulnerabilitySystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;
};

/// Turns what touches a squad member into a hit, at most one in each `DamagePauseTime`.
class PlayerCharacterCollisionSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;
};

/// Applies the hits of the tick, and then lets the squad count its losses.
class HitSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;
};

}  // namespace GameLogic
