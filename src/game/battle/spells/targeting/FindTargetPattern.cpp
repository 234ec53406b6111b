/*
 * Chooses a target for a spell in three steps. `CreateAimTargetQuery` merges the spell's needs
 * into the query on the root; once that is answered, `FilterTargets` reads the result and fills
 * the cache, and `SelectTarget` picks from it. Rules other than `AllowSameTarget` also use the
 * `SpellFindTargetHandler` of the request's source, which remembers earlier choices. The
 * candidates keep the order of the result, on which the choice by distance depends.
 */
#include "game/battle/spells/targeting/FindTargetPattern.h"

#include <algorithm>

#include "game/battle/physics/GenericStatePart.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/spells/state/AimTargetQuery.h"
#include "game/battle/spells/state/SpellComponents.h"
#include "runtime/core/Random.h"

namespace GameLogic {

using namespace Corvantis;
using namespace FloatMathExt;

namespace {

Entity PickAtRandom(const std::vector<Entity>& candidates) {
    return candidates[Random::Shared().Range(0, CountOf(candidates))];
}

bool IsInSector(Entity target, Vec2 origin, const AimArea& area) {
    // A full circle needs no angle, which a target right on the origin would not have.
    if (IsApproximatelyEqual(area.sectorRad, TWO_PI)) return true;
    const float direction = Generic::Float2MathExt::Atan(PhysicsStatePartExt::ReadPosition(target) - origin);
    // Half the opening lies on each side of the middle: an opening of 90 degrees takes targets up
    // to 45 degrees off.
    return Abs(DeltaRad(area.sectorDirection, direction)) <= area.sectorRad / 2;
}

ProcessedTargets& ProcessedBy(SpellFindTargetHandler& history) {
    return history.processedTargets ? *history.processedTargets : history.processedTargets.emplace();
}

}  // namespace

void FindTargetPattern::CreateAimTargetQuery(Entity root, Entity source, float distance) const {
    CreateAimTargetQuery(root, source, AimTargetQuery{.maxDistance = distance});
}

void FindTargetPattern::CreateAimTargetQuery(Entity root, Entity source, AimTargetQuery query) const {
    // Needed because the selection takes the first candidate as the nearest and the last as the
    // farthest.
    if (IsByDistance()) query.sortDistance = true;
    GameGroupExt::Merge(query.filter, SpellExt::GetHitFilter(source, targetMask));
    ArchetypesStateExt::Get<AimTargetQuery>(root).MergeQuery(query);
}

void FindTargetPattern::FilterTargets(Entity root, const SeekTargetRequest& request, SeekTargetCache& cache,
                                      const AimArea& area) const {
    const auto& result = ArchetypesStateExt::Read<AimTargetQueryResult>(root);
    const auto groups = SpellExt::GetTargetGroups(request.source, targetMask);
    const Vec2 origin = PhysicsStatePartExt::ReadPosition(root);

    // The query may have been widened for other spells, in both its radius and its groups.
    for (const auto& [target, sqrDistance] : result.targets) {
        if (sqrDistance < Sqr(area.minDistance)) continue;
        if (sqrDistance > Sqr(area.maxDistance)) {
            // In a sorted result, all that follow are at least as far away.
            if (result.sorted) break;
            continue;
        }
        if (groups.Has(GenericStatePartExt::ReadGameGroup(target).gameGroup) && IsInSector(target, origin, area)) {
            cache.targets.push_back(target);
        }
    }

    if (cache.targets.empty() || targetExceptionBhv == TargetExceptionBhv::AllowSameTarget) return;
    CollectPreferred(cache, ArchetypesStateExt::Get<SpellFindTargetHandler>(request.source));
}

bool FindTargetPattern::SelectTarget(SeekTargetCache& cache, const SeekTargetRequest& request) const {
    if (cache.targets.empty()) {
        cache.target = Entity::EMPTY;
    } else if (targetExceptionBhv == TargetExceptionBhv::AllowSameTarget) {
        cache.target = SelectAny(cache);
    } else {
        auto& history = ArchetypesStateExt::Get<SpellFindTargetHandler>(request.source);
        cache.target = SelectByHistory(cache, history);
        if (!cache.target.IsEmpty()) history.previousTarget = cache.target;
    }
    return !cache.target.IsEmpty();
}

bool FindTargetPattern::IsByDistance() const {
    return targetBhv == TargetBhv::NearestTarget || targetBhv == TargetBhv::FarthestTarget;
}

void FindTargetPattern::CollectPreferred(SeekTargetCache& cache, SpellFindTargetHandler& history) const {
    // Has to be read before `ProcessedBy`, which creates the set and so ends the first use.
    const bool isFirstUse = !history.processedTargets;
    const ProcessedTargets& processed = ProcessedBy(history);
    for (const Entity target : cache.targets) {
        // On first use all candidates are preferred; later it is those chosen before under
        // `PreferSameTarget`, and those not yet chosen under the other rules.
        if (isFirstUse || processed.Contains(target) == PrefersSame()) cache.preferredTargets.push_back(target);
    }
}

Entity FindTargetPattern::SelectAny(const SeekTargetCache& cache) const {
    switch (targetBhv) {
        case TargetBhv::NearestTarget: return cache.targets.front();
        case TargetBhv::FarthestTarget: return cache.targets.back();
        case TargetBhv::RandomTarget: return PickAtRandom(cache.targets);
    }
    throw OutOfRangeException("There is no such way to choose a target.");
}

Entity FindTargetPattern::SelectByHistory(SeekTargetCache& cache, SpellFindTargetHandler& history) const {
    // Sticks to the last target while it is still a candidate, even if another is now nearer.
    if (PrefersSame() && std::ranges::count(cache.targets, history.previousTarget) > 0) return history.previousTarget;
    return IsByDistance() ? SelectByDistance(cache, history) : SelectAtRandom(cache, history);
}

Entity FindTargetPattern::SelectAtRandom(SeekTargetCache& cache, SpellFindTargetHandler& history) const {
    if (cache.preferredTargets.empty()) {
        // The other rules fall back to any candidate, and that one is not added to the processed
        // set.
        return targetExceptionBhv == TargetExceptionBhv::DisallowSameTarget ? Entity::EMPTY
                                                                            : PickAtRandom(cache.targets);
    }
    const Entity target = PickAtRandom(cache.preferredTargets);
    // The list is not collected anew for another selection from the same cache, which could
    // otherwise draw this target again.
    std::erase(cache.preferredTargets, target);
    ProcessedBy(history).Add(target);
    return target;
}

Entity FindTargetPattern::SelectByDistance(const SeekTargetCache& cache, SpellFindTargetHandler& history) const {
    ProcessedTargets& processed = ProcessedBy(history);
    // With nothing chosen yet, `PreferSameTarget` has to look for an unprocessed target, or the
    // loop would match none.
    const bool wantsProcessed = PrefersSame() && !processed.IsEmpty();
    const int count = CountOf(cache.targets);
    for (int i = 0; i < count; ++i) {
        const Entity target = cache.targets[targetBhv == TargetBhv::NearestTarget ? i : count - 1 - i];
        if (processed.Contains(target) != wantsProcessed) continue;
        processed.Add(target);
        return target;
    }
    // Reached when no candidate fits. Under `AvoidSameTarget`, nearest first, two candidates A and
    // B that stay in place are chosen as A, B and then A again.
    return cache.targets.front();
}

}  // namespace GameLogic
