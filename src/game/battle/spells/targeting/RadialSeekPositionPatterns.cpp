/*
 * Settles on a direction for each seek request and places the wanted positions around it. While a
 * request is answered, ReceiveSeekRequest puts a chosen target or a random direction into the
 * cache, and the base class then adds the turns of the fan. CreateTransform reads these back for
 * one position at a time, so it needs the cache of the same request, with spawnedCount at the
 * position being made. Roots are looked up again at each step, and a step whose root is gone
 * fails.
 */
#include "game/battle/spells/targeting/RadialSeekPositionPatterns.h"

#include "corvantis/world/EntitiesState.h"
#include "game/battle/physics/ColliderExt.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "runtime/core/Random.h"

namespace GameLogic {

using namespace Corvantis;
using namespace Generic::Float2MathExt;
using EntitiesStateExt::IsExist;
using PhysicsStatePartExt::ReadPosition;
using SpellExt::CalculateSize;

namespace {

// A negative opening becomes none, and one beyond a full turn is cut to it, so that the fan cannot
// overlap itself.
float ClampOpening(float rad) {
    return FloatMathExt::Clamp(rad, 0, FloatMathExt::TWO_PI);
}

/// The turn of the position being made.
float CurrentSpread(const SeekTargetCache& cache) {
    // No entries means no fan, and the position then keeps the direction as it is.
    return cache.spreadRadList.empty() ? 0 : At(cache.spreadRadList, cache.spawnedCount);
}

}  // namespace

bool RadialSeekPositionPattern::ReceiveSeekRequest(SeekTargetCache& cache, const SeekTargetRequest& request) const {
    float opening = 0;
    // A spread angle that gives no value for the source ends the request; it is not taken as zero.
    if (!spreadAngle.TryCalculateValue(request.source, 0, opening)) return false;

    opening = ClampOpening(opening);
    // The list stays empty here, which CurrentSpread reads as no turn, so the request still
    // succeeds.
    if (opening == 0) return true;
    for (int i = 0; i < request.count; ++i) {
        if (const auto spread = PickSpread(opening, i, request.count)) cache.spreadRadList.push_back(*spread);
    }
    return true;
}

std::optional<float> RadialSeekPositionPattern::PickSpread(float opening, int index, int count) const {
    const float half = opening / 2;
    const float segment = opening / static_cast<float>(count);
    // An opening of 90 degrees for three positions has segments of 30, with their middles at -30,
    // 0 and 30. A single position gets the middle of the fan, 0. The count is at least 1 here,
    // because the only caller is a loop up to it.
    const auto middleOf = [&](int k) { return segment / 2 - half + segment * static_cast<float>(k); };
    switch (spreadBhv) {
        case SpreadBhv::Random: return Random::Shared().Range(-half, half);
        case SpreadBhv::OrderedSegments: return middleOf(index);
        case SpreadBhv::RandomSegments: return middleOf(Random::Shared().Range(0, count));
    }
    // Reached only with a value outside the enum. The caller then adds no turns, and the positions
    // go out without a spread.
    return std::nullopt;
}

std::optional<float> RadialSeekPositionPattern::TryGetCharacterIndent(const SeekTargetRequest& request) const {
    // An indent of 0 is a valid answer, unlike the empty one below, which makes the callers give
    // up.
    if (!indentCharacterRadius) return 0.f;
    if (!IsExist(request.character)) return std::nullopt;
    return ColliderExt::ReadColliderRadius(request.character);
}

std::optional<float> RadialSeekPositionPattern::TryGetConeDirection(const SeekTargetRequest& request) const {
    // The facing has a root point of its own, so it may come from another entity than the position
    // does.
    const Entity root = FindRoot(directionRootPoint, request.character, request.source);
    if (root.IsEmpty()) return std::nullopt;
    return PhysicsStatePartExt::ReadRotation(root) + coneRotation_FromRootDirection;
}

void RadialSeekPositionPattern::PrepareDirection(SeekTargetCache& cache, const SeekTargetRequest& request,
                                                 float coneDirection) const {
    const float opening = ClampOpening(coneAngle.CalculateValue(request.source));
    // The opening is the whole cone, so half of the drawn value is used: 60 degrees allow a turn
    // of up to 30 to either side.
    cache.directionRad = coneDirection + Random::Shared().Range(-opening, opening) * 0.5f;
}

std::optional<Placement> RadialSeekPositionPattern::CreateTransform_Direction(const SeekTargetCache& cache,
                                                                              const SeekTargetRequest& request) const {
    const Entity root = FindPositionRoot(request);
    const auto indent = TryGetCharacterIndent(request);
    // The distances are calculated on the source, so it must still exist even when the position
    // root is another entity.
    if (!IsExist(request.source) || root.IsEmpty() || !indent) return std::nullopt;

    const float direction = cache.directionRad + CurrentSpread(cache);
    // The field begins where the nearest distance ends: an indent of 1, a spawn distance of 2 and
    // a field of 3 give positions between 3 and 6 from the root.
    const float nearest = *indent + CalculateSize(minSpawnDistance, request.source);
    const float farthest = nearest + CalculateSize(spawnFieldSize, request.source);
    return Placement{ReadPosition(root) + CosSin(direction) * Random::Shared().Range(nearest, farthest), direction};
}

bool DirectionSeekPositionPattern::ReceiveSeekRequest(SeekTargetCache& cache, const SeekTargetRequest& request) const {
    const auto coneDirection = TryGetConeDirection(request);
    if (!coneDirection) return false;

    // Drawn once for the request, so its positions share this direction and differ only by their
    // spread and distance.
    PrepareDirection(cache, request, *coneDirection);
    // The base class is named because a plain call would come back to this override.
    return RadialSeekPositionPattern::ReceiveSeekRequest(cache, request);
}

std::optional<Placement> DirectionSeekPositionPattern::CreateTransform(const SeekTargetCache& cache,
                                                                       const SeekTargetRequest& request) const {
    return CreateTransform_Direction(cache, request);
}

bool TargetDirectionSeekPositionPattern::TrySetupSeekRequest(const SeekTargetRequest& request) const {
    const Entity root = FindPositionRoot(request);
    // Without a root there is no place to search from, so the request ends before a query is
    // posted.
    if (root.IsEmpty()) return false;

    findTargetPattern.CreateAimTargetQuery(root, request.source, CalculateSize(aimDistance, request.source));
    return true;
}

bool TargetDirectionSeekPositionPattern::ReceiveSeekRequest(SeekTargetCache& cache,
                                                            const SeekTargetRequest& request) const {
    const auto coneDirection = TryGetConeDirection(request);
    const auto indent = TryGetCharacterIndent(request);
    const Entity root = FindPositionRoot(request);
    if (!coneDirection || !indent || root.IsEmpty()) return false;

    const AimArea area{.minDistance = *indent + CalculateSize(minSpawnDistance, request.source),
                       .maxDistance = *indent + CalculateSize(aimDistance, request.source),
                       .sectorDirection = *coneDirection,
                       .sectorRad = coneAngle.CalculateValue(request.source)};
    findTargetPattern.FilterTargets(root, request, cache, area);
    if (!findTargetPattern.SelectTarget(cache, request)) {
        // The fallback draws from the same cone that was searched. The direction in the cache is
        // set on this path only; with a target, CreateTransform works from the target's position
        // instead.
        if (!directionPatternWithoutTarget) return false;
        PrepareDirection(cache, request, *coneDirection);
    }
    return RadialSeekPositionPattern::ReceiveSeekRequest(cache, request);
}

std::optional<Placement> TargetDirectionSeekPositionPattern::CreateTransform(const SeekTargetCache& cache,
                                                                             const SeekTargetRequest& request) const {
    if (cache.target.IsEmpty()) {
        return directionPatternWithoutTarget ? CreateTransform_Direction(cache, request) : std::nullopt;
    }

    const Entity root = FindPositionRoot(request);
    const auto indent = TryGetCharacterIndent(request);
    if (!IsExist(request.source) || root.IsEmpty() || !indent) return std::nullopt;

    const Vec2 origin = ReadPosition(root);
    // The target's position is read anew for each position, so the direction follows where it is
    // now.
    const Vec2 toTarget = ReadPosition(cache.target) - origin;
    const float direction = Atan(toTarget) + CurrentSpread(cache);
    // Capped so that the position does not lie further out than the target: with a spawn distance
    // of 3 and a target at 2, it is 2. The spawn field plays no part here.
    const float distance = std::min(*indent + CalculateSize(minSpawnDistance, request.source), Magnitude(toTarget));
    return Placement{origin + CosSin(direction) * distance, direction};
}

}  // namespace GameLogic
