/*
 * Strikes a shape at each position handed over by the seek request, either at once or through
 * DelayHitCastSystem. OnRequestReceived works out the hit context and chooses the route by the
 * delay. Both routes gather targets in a pooled list, deal damage if something was hit, and then
 * spawn the follow-up spells. The delayed route works from data captured when the hit was
 * scheduled instead of asking the source again.
 */
#include "game/battle/spells/casts/DamageHitSpellCast.h"

#include "corvantis/pooling/CollectionPools.h"
#include "game/battle/display/ViewExt.h"
#include "game/battle/spells/casts/DelayHitCastSystem.h"
#include "game/battle/stats/StatsContext.h"

namespace GameLogic {

using namespace Corvantis;

void DamageHitSpellCast::OnRequestReceived(Vec2 position, float rotation, const SeekTargetRequest& request) const {
    const HitContext context = Require(hitPattern, "hit pattern").GetHitContext(request.source, position, rotation);
    const float seconds = delay ? delay.CalculateValue(request.source) : 0;
    // A delay of 0 or less strikes within this call.
    if (seconds > 0) {
        ScheduleHit(position, context, seconds, request);
    } else {
        MakeHit(request.character, context);
    }
}

void DamageHitSpellCast::MakeHit(Entity character, const HitContext& context) const {
    auto targets = ListPool<Entity>::GetScoped();
    // The hit is tested first, so it is made even without a damage pattern. OnRequestReceived has
    // already required hitPattern.
    if (hitPattern->MakeHit(context, *targets) && damagePattern) {
        damagePattern->MakeSpellHit(context.position, context.source, character, *targets);
    }
    SpawnOnHit(character, context, nullptr);
}

void DamageHitSpellCast::ScheduleHit(Vec2 position, const HitContext& context, float seconds,
                                     const SeekTargetRequest& request) const {
    DelayHitCastSystem& system = ServiceLocator<DelayHitCastSystem>::Require();
    // Taking off the debt puts the start at the moment the cast was due. At world time 10.05 with
    // a debt of 0.05 and a delay of 1, the hit runs from 10 to 11, not to 11.05.
    const float beginTime = system.GetWorld().Time() - request.timeDebt;
    const float endTime = beginTime + seconds;

    DelayHitCastData data{.hitCast = this, .character = request.character, .hitContext = context};
    if (damagePattern) data.hitData = damagePattern->CreateHitData(position, request.source, request.character);
    // Copied now, so that spells spawned on landing get the stats the source had when the strike
    // was announced.
    data.sourceStats = StatsContext().Read<SpellStatType>(request.source);
    system.ScheduleHitCast(endTime, data);
    // Gets the same begin and end times as the hit, so the warning and the landing agree.
    ViewExt::InstantiateView(oneShotDelayView, DelayedParticleContext{request.character, beginTime, endTime, context});
}

void DamageHitSpellCast::MakeHit(const DelayHitCastData& data) const {
    auto targets = ListPool<Entity>::GetScoped();
    if (Require(hitPattern, "hit pattern").MakeHit(data.hitContext, *targets) && damagePattern) {
        damagePattern->MakeSpellHit(data.hitContext.source, data.hitData, *targets);
    }
    // The snapshot is passed by address and belongs to the caller's data, so the pointer must not
    // be kept beyond this call.
    SpawnOnHit(data.character, data.hitContext, &data.sourceStats);
}

void DamageHitSpellCast::SpawnOnHit(Entity character, const HitContext& context,
                                    const SpellStatsSnapshot* sourceStats) const {
    const SpellSpawnContext spawn{.character = character, .source = context.source, .sourceStats = sourceStats};
    for (const SpellSpawner& spawner : spawnOnHitCast) spawner.SpawnSpell(spawn, context.position, context.rotation);
}

void DamageHitSpellCast::OnAfterDeserialize() const {
    if (!hitPattern) throw ArgumentNullException("hitPattern");
}

}  // namespace GameLogic
