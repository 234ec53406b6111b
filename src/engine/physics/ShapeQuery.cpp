#include "engine/physics/ShapeQuery.h"

#include <box2d/b2_distance.h>

#include "engine/physics/Box2dMath.h"
#include "engine/physics/Limits.h"
#include "runtime/core/Convert.h"

namespace Engine::ShapeQuery {
namespace {

using Internal::FromBox2d;
using Internal::ToBox2d;

/// Polygons that overlap come out a rounding error apart.
constexpr float OVERLAP_TOLERANCE = 1e-5f;
/// A sweep only ever nears its first touch; this close counts as there.
constexpr float CAST_TOLERANCE = 1e-4f;
constexpr int MAX_CAST_STEPS = 32;

bool IsUsable(const Pose& pose) {
    return PhysicsLimits::IsInside(pose.position) && std::isfinite(pose.angle);
}

b2DistanceProxy ProxyOf(std::span<const Vec2> vertices) {
    static_assert(sizeof(b2Vec2) == sizeof(Vec2));
    b2DistanceProxy proxy;
    proxy.Set(reinterpret_cast<const b2Vec2*>(vertices.data()), CountOf(vertices), 0);
    return proxy;
}

/// The nearest points of the two shapes without their radii.
std::pair<Vec2, Vec2> NearestCorePoints(const PlacedShape& a, const PlacedShape& b) {
    const std::span<const Vec2> verticesA = a.shape.Vertices();
    const std::span<const Vec2> verticesB = b.shape.Vertices();
    if (verticesA.size() == 1 && verticesB.size() == 1) {
        return {a.pose.ToWorld(verticesA[0]), b.pose.ToWorld(verticesB[0])};
    }

    b2DistanceInput input{.proxyA = ProxyOf(verticesA), .proxyB = ProxyOf(verticesB), .useRadii = false};
    input.transformA.Set(ToBox2d(a.pose.position), a.pose.angle);
    input.transformB.Set(ToBox2d(b.pose.position), b.pose.angle);
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return {FromBox2d(output.pointA), FromBox2d(output.pointB)};
}

/// Works relative to the target, which keeps its precision far from the world's origin.
QueryHit Nearest(const PlacedShape& query, Vec2 shift, const PlacedShape& target) {
    const Vec2 offset = query.pose.position - target.pose.position + shift;
    const auto [onQuery, onTarget] =
        NearestCorePoints({query.shape, {offset, query.pose.angle}}, {target.shape, {{}, target.pose.angle}});

    const float coreDistance = glm::distance(onQuery, onTarget);
    if (coreDistance < OVERLAP_TOLERANCE) return {.position = target.pose.position + onTarget};

    const Vec2 normal = (onQuery - onTarget) / coreDistance;
    return {.fraction = std::max(coreDistance - query.shape.Radius() - target.shape.Radius(), 0.f),
            .position = target.pose.position + onTarget + normal * target.shape.Radius(),
            .surfaceNormal = normal};
}

}  // namespace

std::optional<QueryHit> Distance(const PlacedShape& query, const PlacedShape& target, float maxDistance) {
    if (!IsUsable(query.pose) || !IsUsable(target.pose)) return std::nullopt;
    const QueryHit hit = Nearest(query, {}, target);
    return hit.fraction <= maxDistance ? std::optional(hit) : std::nullopt;
}

std::optional<QueryHit> Cast(const PlacedShape& query, Vec2 translation, const PlacedShape& target) {
    if (!IsUsable(query.pose) || !IsUsable(target.pose) || !PhysicsLimits::IsInside(translation)) return std::nullopt;

    // The gap between convex shapes never closes faster than it does now, so advancing by it cannot overshoot.
    float fraction = 0;
    for (int step = 0; step < MAX_CAST_STEPS; ++step) {
        QueryHit hit = Nearest(query, translation * fraction, target);
        const float gap = std::exchange(hit.fraction, fraction);
        if (gap <= CAST_TOLERANCE) return hit;

        const float closing = -glm::dot(translation, hit.surfaceNormal);
        if (closing <= 0) break;
        // Stopping just short keeps rounding from missing a touch at the very end, or passing through a point.
        fraction += (gap - CAST_TOLERANCE / 2) / closing;
        if (fraction > 1) break;
    }
    return std::nullopt;
}

}  // namespace Engine::ShapeQuery
