#pragma once

#include "corvantis/world/WorldSystem.h"

namespace GameLogic {

/// Keeps the mobs within reach of the squad.
class MobGeneratorSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;
};

/// Kills the mobs whose health has run out, and pays the squad for them all at once.
class MobCharacterDeathSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;
};

/// Sends every mob straight at its target, for as long as anybody in the squad is alive.
class MobMovementSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;
};

}  // namespace GameLogic
