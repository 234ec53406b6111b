#pragma once

#include <memory>

#include "corvantis/world/WorldStatePart.h"
#include "game/battle/characters/IMobSpawner.h"
#include "game/battle/mobs/MobGenerator.h"
#include "game/battle/time/IntervalTimer.h"

namespace GameLogic {

/// Buys groups of mobs from a budget that grows with time, spawns them on a ring around the squad, and runs the level's
/// events. Every mob gives its price back when it is destroyed.
class MobGeneratorStatePart final : public Corvantis::WorldStatePart, public IMobSpawner {
public:
    ~MobGeneratorStatePart() override;

    /// Raised inside the destroy step, whatever became of the mob.
    Event<MobCharacter> MobDestroyed;

    [[nodiscard]] int MobsCount() const { return _mobsCount; }
    [[nodiscard]] int GenerationPoints() const { return _generationPoints; }

    void Initialize() override;
    void OnGameStart() override;
    void DeInitialize() override;

    /// Deals with the mobs that are out of bounds.
    void AdvanceTick();

    Entity SpawnMob(Vec2 position, float rotation, const MobCharacterConfig& mobConfig, int generationPointsPrice,
                    OutOfBoundsBhv outOfBoundsBhv) override;
    /// Somewhere on the ring, facing the squad.
    Entity SpawnMob(const MobCharacterConfig& mobConfig, int generationPointsPrice, OutOfBoundsBhv outOfBoundsBhv);
    void OnMobDestroyed(MobCharacter mob) override;

    void SetSpawnPeriod(float spawnPeriod);
    void SetMaxMobsCount(int maxMobsCount);

private:
    struct Place {
        Vec2 position;
        float rotation = 0;
    };

    [[nodiscard]] Place GetRandomSpawnPosition(Vec2 centre) const;
    void ScheduleEvents() const;
    void SpawnGroups();
    void SpawnGroup(const MobGroupConfig& group);
    void AddPeriodicPoints();
    void ChangeGenerationPoints(int change);
    void HandleOutOfBounds(Entity mob, OutOfBoundsBhv behaviour, Vec2 centre, Vec2 offset) const;

    const MobGeneratorConfig* _mobGeneratorConfig = nullptr;
    MobGenerator _mobGenerator;
    std::unique_ptr<IntervalTimer> _spawnMobsIntervalTimer;
    std::unique_ptr<IntervalTimer> _addGenerationPointsIntervalTimer;
    int _mobsCount = 0;
    int _maxMobsCount = 0;
    int _generationPoints = 0;
};

}  // namespace GameLogic
