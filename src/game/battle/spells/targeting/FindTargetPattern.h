#pragma once

#include "corvantis/extensions/FloatMathExt.h"
#include "game/battle/spells/state/SpellExt.h"
#include "game/battle/spells/targeting/SeekTargetRequest.h"
#include "runtime/reflection/Reflect.h"

namespace GameLogic {

struct AimTargetQuery;
struct SpellFindTargetHandler;

/// The part of a ring around a root in which targets count.
struct AimArea {
    float minDistance = 0;
    float maxDistance = 0;
    /// The middle of the sector, and its whole opening.
    float sectorDirection = 0;
    float sectorRad = Corvantis::FloatMathExt::TWO_PI;
};

/// How a spell picks a target. It posts a query, and in the answer to its seek request filters and selects.
struct FindTargetPattern {
    enum class TargetBhv { NearestTarget, RandomTarget, FarthestTarget };
    REFLECT_NESTED_ENUM(TargetBhv, NearestTarget, RandomTarget, FarthestTarget)

    /// How it treats those that the same spell has chosen before. When no candidate suits the rule, only a random
    /// choice that disallows them goes without; the nearest and the farthest then both take the nearest.
    enum class TargetExceptionBhv { AllowSameTarget, DisallowSameTarget, AvoidSameTarget, PreferSameTarget };
    REFLECT_NESTED_ENUM(TargetExceptionBhv, AllowSameTarget, DisallowSameTarget, AvoidSameTarget, PreferSameTarget)

    TargetBhv targetBhv = TargetBhv::NearestTarget;
    TargetExceptionBhv targetExceptionBhv = TargetExceptionBhv::AllowSameTarget;
    TargetMask targetMask = SideType::Enemy;

    /// Posts a query on the root, or widens the one that it has.
    void CreateAimTargetQuery(Entity root, Entity source, float distance) const;
    void CreateAimTargetQuery(Entity root, Entity source, AimTargetQuery query) const;

    /// Fills the cache's candidates from the root's result.
    void FilterTargets(Entity root, const SeekTargetRequest& request, SeekTargetCache& cache,
                       const AimArea& area) const;
    /// Sets the cache's target, and returns whether there is one.
    bool SelectTarget(SeekTargetCache& cache, const SeekTargetRequest& request) const;

    REFLECT(FindTargetPattern, (), targetBhv, targetExceptionBhv, targetMask)

private:
    [[nodiscard]] bool IsByDistance() const;
    [[nodiscard]] bool PrefersSame() const { return targetExceptionBhv == TargetExceptionBhv::PreferSameTarget; }

    void CollectPreferred(SeekTargetCache& cache, SpellFindTargetHandler& history) const;

    [[nodiscard]] Entity SelectAny(const SeekTargetCache& cache) const;
    [[nodiscard]] Entity SelectByHistory(SeekTargetCache& cache, SpellFindTargetHandler& history) const;
    [[nodiscard]] Entity SelectAtRandom(SeekTargetCache& cache, SpellFindTargetHandler& history) const;
    [[nodiscard]] Entity SelectByDistance(const SeekTargetCache& cache, SpellFindTargetHandler& history) const;
};

}  // namespace GameLogic
