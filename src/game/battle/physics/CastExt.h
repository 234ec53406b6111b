#pragma once

#include <span>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "game/battle/physics/PhysicsCollider.h"
#include "game/battle/physics/Rotation.h"

/// The battle's questions about what is where.
///
/// - A query sees the bodies as the tick's physics step left them, triggers included. A body made since appears with
///   the next step; one whose collider was dropped is gone at once. Without a world argument it asks the current one.
/// - It returns whether it found anything. It first empties the caller's list, and allocates only to grow that: keep
///   the list from tick to tick.
/// - A box extends `size.y` along its rotation and `size.x` across.
/// - A sweep also hits what it overlaps at the start, and may have no length. A swept box is turned by `rotationEnd`
///   all the way.
namespace GameLogic::CastExt {

using Engine::AllHitsCollector;
using Engine::PhysicsWorld;
using Engine::QueryHit;

struct EntityWithSqrDistance {
    Entity entity;
    float sqrDistance = 0;
};

/// The indexes of the bodies whose bounding boxes overlap a square of half-size `maxDistance`.
bool OverlapAabb(const PhysicsWorld& world, Vec2 position, float maxDistance, CollisionFilter filter,
                 std::vector<int>& bodyIndexes);
bool OverlapAabb(const PhysicsWorld& world, const Engine::Aabb& bounds, CollisionFilter filter,
                 std::vector<int>& bodyIndexes);

bool OverlapBox(const PhysicsWorld& world, Vec2 position, Rotation rotation, Vec2 size, CollisionFilter filter,
                std::vector<QueryHit>& hits);
bool OverlapBox(const PhysicsWorld& world, Vec2 position, Rotation rotation, Vec2 size, CollisionFilter filter,
                std::vector<Entity>& entities);
bool OverlapBox(Vec2 position, Rotation rotation, Vec2 size, CollisionFilter filter, std::vector<Entity>& entities);
[[nodiscard]] bool CheckBox(const PhysicsWorld& world, Vec2 position, Rotation rotation, Vec2 size,
                            CollisionFilter filter);

/// A hit's fraction is its distance from `position`.
bool OverlapSphere(const PhysicsWorld& world, Vec2 position, float radius, CollisionFilter filter,
                   std::vector<QueryHit>& hits);
bool OverlapCircle(const PhysicsWorld& world, Vec2 position, float radius, CollisionFilter filter,
                   std::vector<Entity>& entities);
bool OverlapCircle(Vec2 position, float radius, CollisionFilter filter, std::vector<Entity>& entities);
[[nodiscard]] bool CheckSphere(const PhysicsWorld& world, Vec2 position, float radius, CollisionFilter filter);

/// Whether any collider has its nearest point within the ring. One that covers `position` is at distance 0.
[[nodiscard]] bool CheckTorus(const PhysicsWorld& world, Vec2 position, float minRadius, float maxRadius,
                              CollisionFilter filter);

bool CastBox(const PhysicsWorld& world, Vec2 start, Vec2 end, Rotation rotationStart, Rotation rotationEnd, Vec2 size,
             CollisionFilter filter, std::vector<QueryHit>& hits);
bool CastBox(Vec2 start, Vec2 end, Rotation rotationStart, Rotation rotationEnd, Vec2 size, CollisionFilter filter,
             std::vector<QueryHit>& hits);
bool CastBox(Vec2 start, Vec2 end, Rotation rotationStart, Rotation rotationEnd, Vec2 size, CollisionFilter filter,
             std::vector<Entity>& entities);

bool CastCircle(const PhysicsWorld& world, Vec2 start, Vec2 end, float radius, CollisionFilter filter,
                std::vector<QueryHit>& hits);
bool CastCircle(Vec2 start, Vec2 end, float radius, CollisionFilter filter, std::vector<QueryHit>& hits);
bool CastCircle(Vec2 start, Vec2 end, float radius, CollisionFilter filter, std::vector<Entity>& entities);

/// `rad` is the whole opening, centred on `rotation`. Every body counts as a circle of its `ColliderExt::RadiusOf`.
bool OverlapSector(const PhysicsWorld& world, Vec2 position, Rotation rotation, float radius, float rad,
                   CollisionFilter filter, std::vector<Entity>& entities);
bool OverlapSector(Vec2 position, Rotation rotation, float radius, float rad, CollisionFilter filter,
                   std::vector<Entity>& entities);

/// The bodies whose recorded position, rather than collider, lies within `maxDistance`.
bool PositionOverlapCircle(const PhysicsWorld& world, Vec2 position, float maxDistance, CollisionFilter filter,
                           std::vector<EntityWithSqrDistance>& found);
bool PositionOverlapCircle(Vec2 position, float maxDistance, CollisionFilter filter,
                           std::vector<EntityWithSqrDistance>& found);
/// The same without emptying the list. If any body is near at all, what the list held before counts as found.
bool AppendPositionOverlapCircle(const PhysicsWorld& world, Vec2 position, float maxDistance, CollisionFilter filter,
                                 std::vector<EntityWithSqrDistance>& found);

/// Nearest first, and NaN before all.
struct DistanceComparer {
    [[nodiscard]] bool operator()(const EntityWithSqrDistance& a, const EntityWithSqrDistance& b) const;
};
void SortByDistance(std::span<EntityWithSqrDistance> entities);

// These test given entities, by their records as they are now. They ignore an entity's rotation, and the overlaps
// ignore triggers. Of a list, they report only the first entity that is hit.

bool EntityVsBox(Entity entity, Vec2 position, Rotation rotation, Vec2 size, CollisionFilter filter,
                 std::vector<Entity>& hit);
bool EntityVsCircle(Entity entity, Vec2 position, float radius, CollisionFilter filter, std::vector<Entity>& hit);
bool EntityVsCastBox(Entity entity, Vec2 fromPosition, Vec2 toPosition, Rotation rotationStart, Rotation rotationEnd,
                     Vec2 size, CollisionFilter filter, std::vector<Entity>& hit);
bool EntityVsCastCircle(Entity entity, Vec2 fromPosition, Vec2 toPosition, float radius, CollisionFilter filter,
                        std::vector<Entity>& hit);

bool EntitiesVsBox(std::span<const Entity> entities, Vec2 position, Rotation rotation, Vec2 size,
                   CollisionFilter filter, std::vector<Entity>& hit);
bool EntitiesVsCircle(std::span<const Entity> entities, Vec2 position, float radius, CollisionFilter filter,
                      std::vector<Entity>& hit);
bool EntitiesVsCastBox(std::span<const Entity> entities, Vec2 fromPosition, Vec2 toPosition, Rotation rotationStart,
                       Rotation rotationEnd, Vec2 size, CollisionFilter filter, std::vector<Entity>& hit);
bool EntitiesVsCastCircle(std::span<const Entity> entities, Vec2 fromPosition, Vec2 toPosition, float radius,
                          CollisionFilter filter, std::vector<Entity>& hit);

// Plain geometry, in which touching counts.

enum class RelativeLocationToSegment { Intersect = 0, Lefter = -1, Righter = 1 };

[[nodiscard]] bool SectorVSCircle(Vec2 sectorPosition, Rotation sectorRotation, float sectorRadius, float sectorRad,
                                  Vec2 circlePosition, float circleRadius);
/// The segment starts at the origin. A circle on its line but clear of it is `Righter`.
[[nodiscard]] RelativeLocationToSegment SegmentVsCircle(Rotation segmentRotation, float segmentLength,
                                                        Vec2 segmentToCircle, float circleSqrRadius);

/// Ends a query at the first hit that lies between two distances. It keeps nothing.
class TorusAnyHitCollector final : public Engine::IHitCollector {
public:
    TorusAnyHitCollector(float minFraction, float maxFraction) : _minFraction(minFraction), _maxFraction(maxFraction) {}

    [[nodiscard]] bool EarlyOutOnFirstHit() const override { return true; }
    [[nodiscard]] float MinFraction() const { return _minFraction; }
    [[nodiscard]] float MaxFraction() const override { return _maxFraction; }
    [[nodiscard]] int NumHits() const override { return 0; }
    bool AddHit(const QueryHit& hit) override { return hit.fraction >= _minFraction; }

private:
    float _minFraction;
    float _maxFraction;
};

/// Keeps the nearest hit, up to a fraction of 1, that is not of one given entity.
class ClosestHit_WithExclude_Collector final : public Engine::IHitCollector {
public:
    explicit ClosestHit_WithExclude_Collector(Entity exclude) : _exclude(exclude) {}

    [[nodiscard]] const QueryHit& ClosestHit() const { return _closestHit; }

    [[nodiscard]] bool EarlyOutOnFirstHit() const override { return false; }
    [[nodiscard]] float MaxFraction() const override { return _numHits > 0 ? _closestHit.fraction : 1; }
    [[nodiscard]] int NumHits() const override { return _numHits; }
    bool AddHit(const QueryHit& hit) override;

private:
    Entity _exclude;
    QueryHit _closestHit;
    int _numHits = 0;
};

}  // namespace GameLogic::CastExt
