#pragma once

#include "corvantis/world/WorldSystem.h"

/// The squad's bookkeeping, each step at its own point of the tick.
namespace GameLogic {

/// Checks for the defeat, and averages the squad's stats.
class PlayerCharacterUpdateSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;
};

/// Finds the squad's centre, once the bodies have moved.
class UpdatePlayerPositionSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;
};

/// Puts the camera's entity on the squad's centre.
class CameraSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;
};

}  // namespace GameLogic
