#pragma once

#include "game/battle/characters/Character.h"
#include "game/battle/spells/casts/SeekTargetSpellCast.h"
#include "game/battle/spells/patterns/SpellSpawner.h"

namespace GameLogic {

struct MobCharacterConfig;

/// Spawns each of its spells at each position.
struct SpawnSpellSpellCast final : SeekTargetSpellCast {
    std::vector<SpellSpawner> spawnOnHitCast;

    REFLECT(SpawnSpellSpellCast, (SeekTargetSpellCast), spawnOnHitCast)

private:
    void OnRequestReceived(Vec2 position, float rotation, const SeekTargetRequest& request) const override;
};

struct MobSpawner {
    /// On the caster's tags; null for always.
    Generic::Condition condition;
    /// `count` of each.
    std::vector<const MobCharacterConfig*> mobs;
    int count = 0;
    OutOfBoundsBhv outOfBoundsBhv = OutOfBoundsBhv::Destroy;

    REFLECT(MobSpawner, (), condition, mobs, count, outOfBoundsBhv)
};

/// Summons mobs at each position. They cost the level's generator nothing.
struct SpawnMobSpellCast final : SeekTargetSpellCast {
    std::vector<MobSpawner> spawners;

    REFLECT(SpawnMobSpellCast, (SeekTargetSpellCast), spawners)

private:
    void OnRequestReceived(Vec2 position, float rotation, const SeekTargetRequest& request) const override;
};

}  // namespace GameLogic
