#pragma once

#include "engine/scene/Asset.h"
#include "game/battle/physics/SquadSpring.h"

namespace GameLogic {

struct PlayerSettingsConfig final : Engine::Asset {
    /// The lasting experience that each squad slot earns for every level gained in a battle.
    int characterExperiencePerLevel = 10;
    float reviveInvulnerabilityDuration = 0;
    /// Whether all move at the squad's average speed rather than their own.
    bool useSquadAverageMovementSpeed = false;
    SquadSpring squadSpring;

    REFLECT(PlayerSettingsConfig, (Engine::Asset), characterExperiencePerLevel, reviveInvulnerabilityDuration,
            useSquadAverageMovementSpeed, squadSpring)
};

}  // namespace GameLogic
