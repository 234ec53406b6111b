/*
 * Holds the settings of the timed generator actions, which are filled in through reflection and
 * carried out by Run.
 */
#pragma once

#include "game/battle/tags/TagsConfigData.h"
#include "game/config/levels/MobGeneratorConfig.h"

/// What the timed events of a level can do.
namespace GameLogic::MobConfigs {

struct ChangeSpawnPeriod final : IGeneratorAction {
    // Replaces the interval of the spawn timer, which has to exist by then.
    float spawnPeriod = 0;

    void Run() const override;

    REFLECT(ChangeSpawnPeriod, (IGeneratorAction), spawnPeriod)
};

struct ChangeMaxMobsCount final : IGeneratorAction {
    // Limits later groups only. Mobs above a lowered maximum stay, and 0 stops new groups.
    int maxMobsCount = 0;

    void Run() const override;

    REFLECT(ChangeMaxMobsCount, (IGeneratorAction), maxMobsCount)
};

/// One mob, free of charge, whatever the maximum.
struct SpawnMob final : IGeneratorAction {
    // Has to be set, as Run requires it.
    const MobCharacterConfig* mob = nullptr;
    OutOfBoundsBhv outOfBoundsBhv = OutOfBoundsBhv::Shift;

    void Run() const override;

    REFLECT(SpawnMob, (IGeneratorAction), mob, outOfBoundsBhv)
};

class ChangeWorldTags final : public IGeneratorAction {
public:
    void Run() const override;

private:
    TagsConfigData _tagsData;

    REFLECT(ChangeWorldTags, (IGeneratorAction), _tagsData)
};

}  // namespace GameLogic::MobConfigs
