#pragma once

#include <vector>

#include "game/battle/objects/InteractionObjectConfig.h"
#include "generic/conditions/BaseCondition.h"

namespace GameLogic {

/// When, where and how often one kind of object appears.
struct InteractionObjectSpawnData {
    const InteractionObjectConfig* objectConfig = nullptr;
    /// About the world's tags; a spawn that is due waits for it.
    Generic::Condition spawnCondition;
    /// In level time, both ends included.
    float beginSpawnTime = 0;
    float endSpawnTime = 0;
    /// With 0 or less, the objects are spread over the level's win time.
    float spawnPeriod = 1;
    /// The half sizes of a square ring around the squad.
    float minSpawnRange = 50;
    float maxSpawnRange = 60;
    /// An object outside a square of this half size is moved back onto the ring.
    float respawnRange = 60;
    /// The last spawn may take it past this.
    int countPerGame = 5;
    int objectsPerSpawn = 1;

    [[nodiscard]] Vec2 GetSpawnPosition(Vec2 fromPosition) const;

    REFLECT(InteractionObjectSpawnData, (), objectConfig, spawnCondition, beginSpawnTime, endSpawnTime, spawnPeriod,
            minSpawnRange, maxSpawnRange, respawnRange, countPerGame, objectsPerSpawn)
};

struct InteractionObjectGeneratorConfig final : Engine::Asset {
    std::vector<InteractionObjectSpawnData> interactionObjects;

    /// A point of the square ring between two half sizes, each as likely as any other.
    [[nodiscard]] static Vec2 GetPosition(Vec2 fromPosition, float minSpawnRange, float maxSpawnRange);

    REFLECT(InteractionObjectGeneratorConfig, (Engine::Asset), interactionObjects)
};

}  // namespace GameLogic
