#pragma once

#include <vector>

#include "corvantis/world/Entity.h"
#include "corvantis/world/WorldStatePart.h"
#include "runtime/core/Math.h"

namespace GameLogic {

struct InteractionObjectSpawnData;

/// Places the level's items and objects around the squad as time goes by, and fetches those that are left behind.
class InteractionObjectGeneratorStatePart final : public Corvantis::WorldStatePart {
public:
    /// Its handlers stay from one battle to the next.
    [[nodiscard]] static Event<Corvantis::Entity>& InteractionObjectSpawned();

    void OnGameStart() override;

    // `position` is the squad's centre.
    void SpawnObjects(Vec2 position, float deltaTime);
    void TryRespawnObjects(Vec2 position) const;

private:
    /// A rule of the level, and how far it has come.
    struct Rule {
        const InteractionObjectSpawnData* spawnData = nullptr;
        int objectsSpawned = 0;
        float spawnDelay = 0;

        [[nodiscard]] bool HasObjectsLeft(float levelTime, float levelProgress) const;
    };

    static void SpawnInteractiveObject(Rule& rule, Vec2 position);

    std::vector<Rule> _rules;
};

}  // namespace GameLogic
