#pragma once

#include "game/battle/spells/casts/SeekTargetSpellCast.h"
#include "game/battle/spells/damage/DamagePattern.h"
#include "game/battle/spells/damage/HitPatterns.h"
#include "game/battle/spells/patterns/SpellSpawner.h"

namespace GameLogic {

struct DamageHitSpellCast;

/// A hit on its way. It holds all that it needs, so it lands even when the spell and its character are gone by then.
struct DelayHitCastData {
    const DamageHitSpellCast* hitCast = nullptr;
    Entity character;
    IncompleteHitData hitData;
    HitContext hitContext;
    SpellStatsSnapshot sourceStats;
};

/// Strikes a shape at each position, at once or after a warning.
struct DamageHitSpellCast final : SeekTargetSpellCast {
    /// Spawned where it strikes, whether or not it hits anything.
    std::vector<SpellSpawner> spawnOnHitCast;
    std::shared_ptr<const HitPattern> hitPattern;
    /// Null for a harmless strike. A delayed one pushes from the position or else from the character, never from the
    /// spell.
    std::shared_ptr<const DamagePattern> damagePattern;
    Affect delay = 0;
    /// Shown for the length of the delay.
    ViewTemplate oneShotDelayView;

    /// Lands a delayed hit.
    void MakeHit(const DelayHitCastData& data) const;

    void OnAfterDeserialize() const;

    REFLECT(DamageHitSpellCast, (SeekTargetSpellCast), spawnOnHitCast, hitPattern, damagePattern, delay,
            oneShotDelayView)

private:
    void OnRequestReceived(Vec2 position, float rotation, const SeekTargetRequest& request) const override;

    void MakeHit(Entity character, const HitContext& context) const;
    void ScheduleHit(Vec2 position, const HitContext& context, float seconds, const SeekTargetRequest& request) const;
    void SpawnOnHit(Entity character, const HitContext& context, const SpellStatsSnapshot* sourceStats) const;
};

}  // namespace GameLogic
