/*
 * Spawns the level's interactive objects by rule and keeps them near the squad. OnGameStart makes
 * one Rule for each entry in the level's config, and SpawnObjects then steps all rules every time
 * it is called. Each spawned object keeps a pointer to its entry, by which TryRespawnObjects later
 * knows it and its range.
 */
#include "game/battle/interactions/InteractionObjectGeneratorStatePart.h"

#include <cmath>

#include "corvantis/world/DestroyStatePartExt.h"
#include "game/battle/objects/InteractionStateParts.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/tags/TagsStatePart.h"
#include "game/battle/time/TimeStatePart.h"
#include "game/config/levels/InteractionObjectGeneratorConfig.h"
#include "game/config/levels/LevelConfig.h"
#include "runtime/core/Log.h"

using namespace Corvantis;
using namespace Generic;

namespace GameLogic {

// Without a spawn period the allowance grows with the level's progress: of 10 objects, progress
// 0.36 allows 4, as 3.6 is rounded. With a period the whole count is open at once, and the delay
// does the spacing. Both ends of the time window are included.
bool InteractionObjectGeneratorStatePart::Rule::HasObjectsLeft(float levelTime, float levelProgress) const {
    if (levelTime < spawnData->beginSpawnTime || levelTime > spawnData->endSpawnTime) return false;
    const bool isSpreadOverLevel = spawnData->spawnPeriod <= 0;
    const int total = spawnData->countPerGame;
    return objectsSpawned <
           (isSpreadOverLevel ? Saturate(std::nearbyint(levelProgress * static_cast<float>(total))) : total);
}

Event<Entity>& InteractionObjectGeneratorStatePart::InteractionObjectSpawned() {
    return Static<Event<Entity>, InteractionObjectGeneratorStatePart>();
}

void InteractionObjectGeneratorStatePart::OnGameStart() {
    const auto* config = ServiceLocator<const LevelConfig>::Require().levelData.interactionObjectGeneratorConfig;
    if (!config) return Log::Warning("Interaction Object Generator is not set for this level!");
    // Rules point into the config, which has to outlive them.
    for (const InteractionObjectSpawnData& spawnData : config->interactionObjects) _rules.push_back({&spawnData});
}

void InteractionObjectGeneratorStatePart::SpawnObjects(Vec2 position, float deltaTime) {
    const TimeStatePart& time = ServiceLocator<TimeStatePart>::Require();
    for (Rule& rule : _rules) {
        if (!rule.HasObjectsLeft(time.Time(), time.TimeProgress())) continue;
        // The delay runs down only while the rule has objects left. The tick that uses it up
        // doesn't spawn yet: 0.1 at 0.06 a tick goes to 0.04, then below 0, and the third tick
        // spawns.
        if (rule.spawnDelay > 0) {
            rule.spawnDelay -= deltaTime;
            continue;
        }

        const Condition& condition = rule.spawnData->spawnCondition;
        // The delay isn't renewed here, so a failed condition is tried again on the next tick.
        if (condition && !condition->IsTrue(TagsStatePart::GetWorldContext())) continue;
        for (int i = 0; i < rule.spawnData->objectsPerSpawn; ++i) SpawnInteractiveObject(rule, position);
        rule.spawnDelay = rule.spawnData->spawnPeriod;
    }
}

void InteractionObjectGeneratorStatePart::TryRespawnObjects(Vec2 position) const {
    for (const auto& [object, handler] : Require(ArchetypesStateExt::GetArchetype<InteractionObjectHandler>())) {
        // Objects without `spawnData` didn't come from a rule and stay where they are.
        if (!handler.spawnData || DestroyStatePartExt::HasDestroyOrKillRequest(object)) continue;
        // The larger of the two axis distances, so the range is a square: an offset of (3, -5)
        // counts as 5.
        const float distance = Float2MathExt::Max(glm::abs(PhysicsStatePartExt::ReadPosition(object) - position));
        if (distance > handler.spawnData->respawnRange)
            PhysicsStatePartExt::SetPosition(object, handler.spawnData->GetSpawnPosition(position));
    }
}

void InteractionObjectGeneratorStatePart::SpawnInteractiveObject(Rule& rule, Vec2 position) {
    const Entity object =
        Require(rule.spawnData->objectConfig, "object config").Spawn(rule.spawnData->GetSpawnPosition(position));
    // Set before the event, so that its handlers can already read it.
    ArchetypesStateExt::Get<InteractionObjectHandler>(object).spawnData = rule.spawnData;
    ++rule.objectsSpawned;
    InteractionObjectSpawned().Invoke(object);
}

}  // namespace GameLogic
