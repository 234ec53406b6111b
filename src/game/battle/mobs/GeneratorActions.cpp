/*
 * Passes the timed actions of a level on to the mob generator or the world's tags.
 */
#include "game/battle/mobs/GeneratorActions.h"

#include "game/battle/mobs/MobGeneratorStatePart.h"
#include "game/battle/tags/TagsStatePart.h"

using Corvantis::ServiceLocator;

namespace GameLogic::MobConfigs {

void ChangeSpawnPeriod::Run() const {
    ServiceLocator<MobGeneratorStatePart>::Require().SetSpawnPeriod(spawnPeriod);
}

void ChangeMaxMobsCount::Run() const {
    ServiceLocator<MobGeneratorStatePart>::Require().SetMaxMobsCount(maxMobsCount);
}

void SpawnMob::Run() const {
    // At price 0 the points stay as they are, but the mob still counts towards the maximum.
    ServiceLocator<MobGeneratorStatePart>::Require().SpawnMob(Require(mob, "mob"), 0, outOfBoundsBhv);
}

void ChangeWorldTags::Run() const {
    _tagsData.Apply(TagsStatePart::GetWorldTags());
}

}  // namespace GameLogic::MobConfigs
