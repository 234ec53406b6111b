#pragma once

#include "game/battle/characters/Character.h"
#include "runtime/core/Math.h"

namespace GameLogic {

struct MobCharacterConfig;

/// Makes mobs and keeps count of them. A service of the battle.
class IMobSpawner {
public:
    virtual Entity SpawnMob(Vec2 position, float rotation, const MobCharacterConfig& mobConfig,
                            int generationPointsPrice, OutOfBoundsBhv outOfBoundsBhv) = 0;

    /// Follows the destruction of every mob.
    virtual void OnMobDestroyed(MobCharacter mob) = 0;

protected:
    ~IMobSpawner() = default;
};

}  // namespace GameLogic
