/*
 * Puts spells or mobs at each position that the seek request found. Spawned spells take over the
 * request's character, source and time debt, while mobs get only a place, a config and a rule for
 * being out of bounds.
 */
#include "game/battle/spells/casts/SpawnCasts.h"

#include "corvantis/world/EntitiesState.h"
#include "game/battle/characters/IMobSpawner.h"
#include "game/battle/characters/MobCharacterConfig.h"
#include "game/battle/tags/TagsStatePart.h"

namespace GameLogic {

void SpawnSpellSpellCast::OnRequestReceived(Vec2 position, float rotation, const SeekTargetRequest& request) const {
    const SpellSpawnContext context{request.character, request.source, request.timeDebt};
    for (const SpellSpawner& spawner : spawnOnHitCast)
        spawner.SpawnSpell(context, position, rotation, "SpellSpawn_SpellCast");
}

void SpawnMobSpellCast::OnRequestReceived(Vec2 position, float rotation, const SeekTargetRequest& request) const {
    constexpr int FREE_OF_CHARGE = 0;
    IMobSpawner& generator = Corvantis::ServiceLocator<IMobSpawner>::Require();
    const bool hasCaster = Corvantis::EntitiesStateExt::IsExist(request.character);
    // With the caster gone, conditions are tested on the empty entity and the summoning still goes
    // ahead.
    const GameConditionContext context(hasCaster ? request.character : Entity::EMPTY);

    for (const MobSpawner& spawner : spawners) {
        // Skips this spawner only; those after it are still tried.
        if (spawner.condition && !spawner.condition->IsTrue(context)) continue;
        for (int i = 0; i < spawner.count; ++i) {
            // Goes through the whole list once per count, so a count of 2 with mobs A and B spawns
            // A, B, A, B, all at the same position.
            for (const MobCharacterConfig* mob : spawner.mobs) {
                generator.SpawnMob(position, rotation, Require(mob, "mob"), FREE_OF_CHARGE, spawner.outOfBoundsBhv);
            }
        }
    }
}

}  // namespace GameLogic
