/*
 * Answers overlap, cast and sector questions against a physics world or a given list of entities.
 * World queries place a shape, let the world feed a collector, and turn the hits into entities
 * where the caller wants them; overloads without a world fetch the current one. List queries read
 * colliders from the entities' physics records and stop at the first match. Output lists are
 * replaced, except by AppendPositionOverlapCircle, which adds to what is there. Interim results
 * sit in lists shared between calls, so one query must be done with them before the next begins.
 */
#include "game/battle/physics/CastExt.h"

#include <algorithm>

#include "game/battle/physics/ColliderExt.h"
#include "game/battle/physics/PhysicsLocalStatePart.h"
#include "game/battle/physics/PhysicsStatePart.h"
#include "runtime/core/Static.h"

namespace GameLogic::CastExt {
namespace {

using namespace Generic::Float2MathExt;
using Corvantis::ServiceLocator;
using Engine::PlacedShape;
using Engine::Pose;
using Engine::Shape;

constexpr float HALF_TURN = 3.141593f;

/// What a query finds before it knows its answer. No query calls out while it uses them.
struct Scratch {
    std::vector<int> bodyIndexes;
    std::vector<QueryHit> hits;
};

const PhysicsWorld& CurrentWorld() {
    return ServiceLocator<PhysicsLocalStatePart>::Require().GetPhysicsWorld();
}

const PhysicsBody& RecordOf(Entity entity) {
    return ServiceLocator<PhysicsStatePart>::Require().ReadPhysicsData(entity).physicsBody;
}

Pose PoseOf(Vec2 position, Rotation rotation) {
    return {position, rotation.ToBodyAngle()};
}

// Overlap is a distance query with a limit: 0 finds what touches or overlaps the shape, and a
// larger limit finds what lies within that distance of it.
bool FindWithin(const PhysicsWorld& world, const PlacedShape& query, float distance, CollisionFilter filter,
                std::vector<QueryHit>& hits) {
    hits.clear();
    AllHitsCollector collector(hits, distance);
    return world.CalculateDistance(query, filter, collector);
}

bool FindAlong(const PhysicsWorld& world, const PlacedShape& query, Vec2 end, CollisionFilter filter,
               std::vector<QueryHit>& hits) {
    hits.clear();
    AllHitsCollector collector(hits);
    // Cast takes a displacement, not an end point: from (2, 1) to (5, 5) it is given (3, 4).
    return world.Cast(query, end - query.pose.position, filter, collector);
}

/// Runs `query` on a list of hits, and answers with their entities.
bool EntitiesOf(std::vector<Entity>& entities, auto query) {
    // This list is the shared one. `query` has to fill it before the entities are read out, one
    // for each hit and in the same order.
    std::vector<QueryHit>& hits = Static<Scratch>().hits;
    query(hits);
    entities.clear();
    for (const QueryHit& hit : hits) entities.push_back(EntityOf(hit.body));
    return !entities.empty();
}

// The span looks into the shared index list, so it holds only until the next call here. The
// candidates come from a box test, and the callers narrow them down.
std::span<const int> BodiesNear(const PhysicsWorld& world, Vec2 position, float distance, CollisionFilter filter) {
    std::vector<int>& bodyIndexes = Static<Scratch>().bodyIndexes;
    OverlapAabb(world, position, distance, filter, bodyIndexes);
    return bodyIndexes;
}

/// `test` gets each collider that passes the filter, and its shape at the entity's position.
bool FindFirst(std::span<const Entity> entities, CollisionFilter filter, std::vector<Entity>& hit, auto test) {
    // The caller's order decides which entity wins, not distance, and the search stops there. An
    // entity without a collider, or whose collider the filter rejects, never reaches `test`.
    const auto found = std::ranges::find_if(entities, [&](Entity entity) {
        const PhysicsBody& body = RecordOf(entity);
        const std::optional<Engine::Collider>& collider = body.collider.value;
        return collider && filter.Meets(collider->filter) &&
               test(*collider, PlacedShape{collider->shape, {body.position}});
    });
    if (found == entities.end()) {
        hit.clear();
    } else {
        hit = {*found};
    }
    return !hit.empty();
}

bool FindFirstWithin(std::span<const Entity> entities, const PlacedShape& query, float distance, CollisionFilter filter,
                     std::vector<Entity>& hit) {
    return FindFirst(entities, filter, hit, [&](const Engine::Collider& collider, const PlacedShape& target) {
        // Triggers are left out of overlap tests on a list; the cast version below has no such
        // rule.
        const bool isTrigger = collider.material.collisionResponse == Engine::CollisionResponse::RaiseTriggerEvents;
        return !isTrigger && Engine::ShapeQuery::Distance(query, target, distance);
    });
}

bool FindFirstAlong(std::span<const Entity> entities, const PlacedShape& query, Vec2 end, CollisionFilter filter,
                    std::vector<Entity>& hit) {
    return FindFirst(entities, filter, hit, [&](const Engine::Collider&, const PlacedShape& target) {
        return Engine::ShapeQuery::Cast(query, end - query.pose.position, target).has_value();
    });
}

}  // namespace

bool OverlapAabb(const PhysicsWorld& world, Vec2 position, float maxDistance, CollisionFilter filter,
                 std::vector<int>& bodyIndexes) {
    return OverlapAabb(world, Engine::Aabb::Around(position, maxDistance), filter, bodyIndexes);
}

bool OverlapAabb(const PhysicsWorld& world, const Engine::Aabb& bounds, CollisionFilter filter,
                 std::vector<int>& bodyIndexes) {
    bodyIndexes.clear();
    return world.OverlapAabb(bounds, filter, bodyIndexes);
}

bool OverlapBox(const PhysicsWorld& world, Vec2 position, Rotation rotation, Vec2 size, CollisionFilter filter,
                std::vector<QueryHit>& hits) {
    return FindWithin(world, {Shape::Box(size), PoseOf(position, rotation)}, 0, filter, hits);
}

bool OverlapBox(const PhysicsWorld& world, Vec2 position, Rotation rotation, Vec2 size, CollisionFilter filter,
                std::vector<Entity>& entities) {
    return EntitiesOf(entities, [&](auto& hits) { OverlapBox(world, position, rotation, size, filter, hits); });
}

bool OverlapBox(Vec2 position, Rotation rotation, Vec2 size, CollisionFilter filter, std::vector<Entity>& entities) {
    return OverlapBox(CurrentWorld(), position, rotation, size, filter, entities);
}

bool CheckBox(const PhysicsWorld& world, Vec2 position, Rotation rotation, Vec2 size, CollisionFilter filter) {
    // With both radii at 0 the collector asks just for an overlap, and a yes or no needs no hit
    // list.
    TorusAnyHitCollector anyOverlap(0, 0);
    return world.CalculateDistance({Shape::Box(size), PoseOf(position, rotation)}, filter, anyOverlap);
}

bool OverlapSphere(const PhysicsWorld& world, Vec2 position, float radius, CollisionFilter filter,
                   std::vector<QueryHit>& hits) {
    // The circle comes from the distance limit: a default shape at the centre is compared with
    // everything up to `radius` away.
    return FindWithin(world, {Shape(), {position}}, radius, filter, hits);
}

bool OverlapCircle(const PhysicsWorld& world, Vec2 position, float radius, CollisionFilter filter,
                   std::vector<Entity>& entities) {
    return EntitiesOf(entities, [&](auto& hits) { OverlapSphere(world, position, radius, filter, hits); });
}

bool OverlapCircle(Vec2 position, float radius, CollisionFilter filter, std::vector<Entity>& entities) {
    return OverlapCircle(CurrentWorld(), position, radius, filter, entities);
}

bool CheckSphere(const PhysicsWorld& world, Vec2 position, float radius, CollisionFilter filter) {
    // A circle is a ring whose inner radius is 0.
    return CheckTorus(world, position, 0, radius, filter);
}

bool CheckTorus(const PhysicsWorld& world, Vec2 position, float minRadius, float maxRadius, CollisionFilter filter) {
    TorusAnyHitCollector collector(minRadius, maxRadius);
    return world.CalculateDistance({Shape(), {position}}, filter, collector);
}

// The box holds its end rotation along the whole path; the start rotation has no name because
// nothing uses it.
bool CastBox(const PhysicsWorld& world, Vec2 start, Vec2 end, Rotation, Rotation rotationEnd, Vec2 size,
             CollisionFilter filter, std::vector<QueryHit>& hits) {
    return FindAlong(world, {Shape::Box(size), PoseOf(start, rotationEnd)}, end, filter, hits);
}

bool CastBox(Vec2 start, Vec2 end, Rotation rotationStart, Rotation rotationEnd, Vec2 size, CollisionFilter filter,
             std::vector<QueryHit>& hits) {
    return CastBox(CurrentWorld(), start, end, rotationStart, rotationEnd, size, filter, hits);
}

bool CastBox(Vec2 start, Vec2 end, Rotation rotationStart, Rotation rotationEnd, Vec2 size, CollisionFilter filter,
             std::vector<Entity>& entities) {
    return EntitiesOf(entities,
                      [&](auto& hits) { CastBox(start, end, rotationStart, rotationEnd, size, filter, hits); });
}

bool CastCircle(const PhysicsWorld& world, Vec2 start, Vec2 end, float radius, CollisionFilter filter,
                std::vector<QueryHit>& hits) {
    return FindAlong(world, {Shape::Circle(radius), {start}}, end, filter, hits);
}

bool CastCircle(Vec2 start, Vec2 end, float radius, CollisionFilter filter, std::vector<QueryHit>& hits) {
    return CastCircle(CurrentWorld(), start, end, radius, filter, hits);
}

bool CastCircle(Vec2 start, Vec2 end, float radius, CollisionFilter filter, std::vector<Entity>& entities) {
    return EntitiesOf(entities, [&](auto& hits) { CastCircle(start, end, radius, filter, hits); });
}

bool OverlapSector(const PhysicsWorld& world, Vec2 position, Rotation rotation, float radius, float rad,
                   CollisionFilter filter, std::vector<Entity>& entities) {
    entities.clear();
    for (const int index : BodiesNear(world, position, radius, filter)) {
        const Engine::RigidBody& body = world.Bodies()[index];
        // Each body is taken as a circle of this radius, whatever its shape, so the answer is
        // approximate for bodies that aren't round.
        const float bodyRadius = ColliderExt::RadiusOf(body.collider->shape);
        if (SectorVSCircle(position, rotation, radius, rad, body.pose.position, bodyRadius))
            entities.push_back(EntityOf(body.id));
    }
    return !entities.empty();
}

bool OverlapSector(Vec2 position, Rotation rotation, float radius, float rad, CollisionFilter filter,
                   std::vector<Entity>& entities) {
    return OverlapSector(CurrentWorld(), position, rotation, radius, rad, filter, entities);
}

bool PositionOverlapCircle(const PhysicsWorld& world, Vec2 position, float maxDistance, CollisionFilter filter,
                           std::vector<EntityWithSqrDistance>& found) {
    found.clear();
    return AppendPositionOverlapCircle(world, position, maxDistance, filter, found);
}

bool PositionOverlapCircle(Vec2 position, float maxDistance, CollisionFilter filter,
                           std::vector<EntityWithSqrDistance>& found) {
    return PositionOverlapCircle(CurrentWorld(), position, maxDistance, filter, found);
}

bool AppendPositionOverlapCircle(const PhysicsWorld& world, Vec2 position, float maxDistance, CollisionFilter filter,
                                 std::vector<EntityWithSqrDistance>& found) {
    const std::span<const int> near = BodiesNear(world, position, maxDistance, filter);
    for (const int index : near) {
        const Entity entity = EntityOf(world.Bodies()[index].id);
        const float sqrDistance = SqrDistance(RecordOf(entity).position, position);
        // What counts is the position in the entity's record, not the edge of its body. With a
        // limit of 5, an entity offset by (3, 4) has 25 and is kept, while one offset by (4, 4)
        // has 32 and is dropped, though it lies in the box.
        if (sqrDistance <= maxDistance * maxDistance) found.push_back({entity, sqrDistance});
    }
    return !near.empty() && !found.empty();
}

bool DistanceComparer::operator()(const EntityWithSqrDistance& a, const EntityWithSqrDistance& b) const {
    // NaN compares false with everything, which would break the strict order that sorting relies
    // on. So NaN goes before all numbers: NaN against 3 is true, 3 against NaN is false, and two
    // NaNs count as equal.
    return a.sqrDistance < b.sqrDistance || (std::isnan(a.sqrDistance) && !std::isnan(b.sqrDistance));
}

void SortByDistance(std::span<EntityWithSqrDistance> entities) {
    std::ranges::sort(entities, DistanceComparer());
}

bool EntityVsBox(Entity entity, Vec2 position, Rotation rotation, Vec2 size, CollisionFilter filter,
                 std::vector<Entity>& hit) {
    return EntitiesVsBox({&entity, 1}, position, rotation, size, filter, hit);
}

bool EntityVsCircle(Entity entity, Vec2 position, float radius, CollisionFilter filter, std::vector<Entity>& hit) {
    return EntitiesVsCircle({&entity, 1}, position, radius, filter, hit);
}

bool EntityVsCastBox(Entity entity, Vec2 fromPosition, Vec2 toPosition, Rotation rotationStart, Rotation rotationEnd,
                     Vec2 size, CollisionFilter filter, std::vector<Entity>& hit) {
    return EntitiesVsCastBox({&entity, 1}, fromPosition, toPosition, rotationStart, rotationEnd, size, filter, hit);
}

bool EntityVsCastCircle(Entity entity, Vec2 fromPosition, Vec2 toPosition, float radius, CollisionFilter filter,
                        std::vector<Entity>& hit) {
    return EntitiesVsCastCircle({&entity, 1}, fromPosition, toPosition, radius, filter, hit);
}

bool EntitiesVsBox(std::span<const Entity> entities, Vec2 position, Rotation rotation, Vec2 size,
                   CollisionFilter filter, std::vector<Entity>& hit) {
    return FindFirstWithin(entities, {Shape::Box(size), PoseOf(position, rotation)}, 0, filter, hit);
}

bool EntitiesVsCircle(std::span<const Entity> entities, Vec2 position, float radius, CollisionFilter filter,
                      std::vector<Entity>& hit) {
    return FindFirstWithin(entities, {Shape(), {position}}, radius, filter, hit);
}

bool EntitiesVsCastBox(std::span<const Entity> entities, Vec2 fromPosition, Vec2 toPosition, Rotation,
                       Rotation rotationEnd, Vec2 size, CollisionFilter filter, std::vector<Entity>& hit) {
    return FindFirstAlong(entities, {Shape::Box(size), PoseOf(fromPosition, rotationEnd)}, toPosition, filter, hit);
}

bool EntitiesVsCastCircle(std::span<const Entity> entities, Vec2 fromPosition, Vec2 toPosition, float radius,
                          CollisionFilter filter, std::vector<Entity>& hit) {
    return FindFirstAlong(entities, {Shape::Circle(radius), {fromPosition}}, toPosition, filter, hit);
}

// The sector spans `sectorRad` in all, half on each side of its rotation. A circle touching the
// first edge counts at once; otherwise the sides it lies on decide. Take a sector of radius 5 and
// angle 1 facing (1, 0), and a circle of radius 0.5 at (3, 0): it is left of the first edge and
// right of the second, so they overlap.
bool SectorVSCircle(Vec2 sectorPosition, Rotation sectorRotation, float sectorRadius, float sectorRad,
                    Vec2 circlePosition, float circleRadius) {
    using enum RelativeLocationToSegment;
    const Vec2 toCircle = circlePosition - sectorPosition;
    const float reach = sectorRadius + circleRadius;
    // Squares are compared to avoid a root. Radii 5 and 1 reach 6, so a centre exactly 6 away
    // still goes on to the edges.
    if (reach * reach < SqrMagnitude(toCircle)) return false;

    const auto sideOf = [&](float edge) {
        return SegmentVsCircle(sectorRotation + edge, sectorRadius, toCircle, circleRadius * circleRadius);
    };
    const RelativeLocationToSegment first = sideOf(-sectorRad / 2);
    if (first == Intersect) return true;
    // From half a turn on, the inner side of either edge is enough; a narrower sector needs that of both.
    const bool isWide = sectorRad >= HALF_TURN;
    // The inner side of the first edge is its left. Being there settles a wide sector as a hit,
    // and not being there settles a narrow one as a miss. In the two other cases the second edge
    // decides.
    if ((first == Lefter) == isWide) return isWide;
    // The second edge's inner side is its right, and touching the edge counts too.
    return sideOf(sectorRad / 2) != Lefter;
}

RelativeLocationToSegment SegmentVsCircle(Rotation segmentRotation, float segmentLength, Vec2 segmentToCircle,
                                          float circleSqrRadius) {
    using enum RelativeLocationToSegment;
    const Vec2 direction = segmentRotation.ToDirection();
    const float along = Dot(direction, segmentToCircle);
    // How far the centre lies past the nearer end of the segment, or 0 between the ends. For
    // length 5, 7 along gives 2, -1 gives -1 and 3 gives 0.
    const float beyond = along - std::max(0.f, std::min(along, segmentLength));
    const float aside = Cross(direction, segmentToCircle);
    // The direction has length 1, so `aside` and `beyond` are the two legs of the shortest way to
    // the segment. With direction (1, 0), length 5 and the centre at (7, 1), their squares sum to
    // 1 + 4 = 5, which a squared radius of 5 or more covers.
    if (circleSqrRadius >= aside * aside + beyond * beyond) return Intersect;
    // A centre in line with the segment but out of touch counts as Righter.
    return aside > 0 ? Lefter : Righter;
}

bool ClosestHit_WithExclude_Collector::AddHit(const QueryHit& hit) {
    // Refusing the excluded entity leaves the stored hit untouched. An accepted hit replaces the
    // one before without comparing distances, so hits must be offered ever nearer for the closest
    // to remain.
    if (EntityOf(hit.body) == _exclude) return false;
    _closestHit = hit;
    _numHits = 1;
    return true;
}

}  // namespace GameLogic::CastExt
