#pragma once

#include <optional>

#include "engine/physics/Body.h"

namespace Engine {

/// A shape in its place, for as long as a query takes. It does not own the shape.
struct PlacedShape {
    const Shape& shape;
    Pose pose;

    [[nodiscard]] Aabb Bounds() const { return shape.BoundsAt(pose); }
};

/// Where a query met a shape.
struct QueryHit {
    /// For a sweep, the part of the way that was covered, from 0 to 1; for a distance query, the distance.
    float fraction = 0;
    /// The nearest point of the shape that was met.
    Vec2 position;
    /// Away from that shape; zero where they overlap too deeply to tell.
    Vec2 surfaceNormal;
    /// These two are set by queries of a world.
    int rigidBodyIndex = -1;
    BodyId body;
};

/// Exact tests between two shapes. One whose pose holds NaN meets nothing.
namespace ShapeQuery {

/// Nothing when they are more than `maxDistance` apart. Shapes that overlap have distance 0.
[[nodiscard]] std::optional<QueryHit> Distance(const PlacedShape& query, const PlacedShape& target, float maxDistance);

/// The first touch while `query` moves by `translation`, which may be zero. An overlap at the start has fraction 0.
[[nodiscard]] std::optional<QueryHit> Cast(const PlacedShape& query, Vec2 translation, const PlacedShape& target);

}  // namespace ShapeQuery
}  // namespace Engine
