/*
 * Keeps the bodies, motions and joints that the caller fills in, hands them to the simulation and
 * answers spatial queries about the result. Step() ends by sorting the bodies into three grids by
 * size, and the queries take their candidates from those through ForEachCandidate(), which drops
 * what the filter rejects. Distance and cast queries go through Collect(), which adds the exact
 * shape test and offers the hits to the collector. The grids hold indexes into `_bodies`, so
 * Reset() empties them when it resizes that list.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Limits.h"
#include "engine/physics/Simulation.h"

namespace Engine {

using Internal::BoundsGrid;

PhysicsWorld::PhysicsWorld()
    : _simulation(std::make_unique<Internal::Simulation>()), _grids{BoundsGrid(2), BoundsGrid(8), BoundsGrid(32)} {}

// Defined here, where Simulation is a complete type, as the unique_ptr needs to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Reset(int staticCount, int dynamicCount, int jointCount) {
    // Each count is converted before the sum, which therefore cannot overflow an int.
    _bodies.resize(Narrow<size_t>(dynamicCount) + Narrow<size_t>(staticCount));
    _motions.resize(dynamicCount);
    _joints.resize(Narrow<size_t>(jointCount));
    for (BoundsGrid& grid : _grids) grid.Clear();
}

void PhysicsWorld::Step(float deltaTime, int iterations) {
    _simulation->Step(_bodies, _motions, _joints, deltaTime, iterations);
    IndexBodies();
}

/// Box2D's own tree would do, but it slows down as the crowd grows, and queries far outnumber steps.
void PhysicsWorld::IndexBodies() {
    for (BoundsGrid& grid : _grids) grid.Clear();
    for (int index = 0; index < CountOf(_bodies); ++index) {
        const RigidBody& body = _bodies[index];
        if (!body.collider || !PhysicsLimits::IsInside(body.pose.position)) continue;
        const Aabb bounds = body.collider->shape.BoundsAt(body.pose);
        const Vec2 size = bounds.max - bounds.min;
        // The first fit wins, so the grids have to stay in order of growing cell size.
        const auto fits = [&](const BoundsGrid& grid) { return std::max(size.x, size.y) <= grid.CellSize(); };
        // The last grid takes whatever fits no other.
        std::find_if(_grids.begin(), _grids.end() - 1, fits)->Add(bounds, index);
    }
    for (BoundsGrid& grid : _grids) grid.Build();
}

std::span<const BodyPair> PhysicsWorld::CollisionEvents() const {
    return _simulation->CollisionEvents();
}

std::span<const BodyPair> PhysicsWorld::TriggerEvents() const {
    return _simulation->TriggerEvents();
}

void PhysicsWorld::ReleaseCollider(int rigidBodyIndex, BodyId id) {
    if (rigidBodyIndex < 0 || rigidBodyIndex >= CountOf(_bodies)) return;
    // The index alone could by now belong to another body. The grids keep their entry, but
    // ForEachCandidate() skips bodies without a collider.
    if (RigidBody& body = _bodies[rigidBodyIndex]; body.id == id) body.collider.reset();
}

/// `visit` gets a body's index and its shape, and returns whether to go on.
template <class Visit>
void PhysicsWorld::ForEachCandidate(const Aabb& bounds, const CollisionFilter& filter, Visit visit) const {
    if (!bounds.IsValid()) return;
    const auto visitIfSeen = [&](int index) {
        const RigidBody& body = _bodies[index];
        if (!body.collider || !filter.Meets(body.collider->filter)) return true;
        return visit(index, PlacedShape{body.collider->shape, body.pose});
    };
    for (const BoundsGrid& grid : _grids) {
        // A visitor that wants to stop ends the search in the remaining grids too.
        if (!grid.ForEachOverlap(bounds, visitIfSeen)) return;
    }
}

template <class Test>
bool PhysicsWorld::Collect(const Aabb& bounds, const CollisionFilter& filter, IHitCollector& collector,
                           Test test) const {
    bool accepted = false;
    ForEachCandidate(bounds, filter, [&](int index, const PlacedShape& target) {
        std::optional<QueryHit> hit = test(target);
        // The maximum is asked for again at each candidate, as an accepted hit may have lowered
        // it.
        if (!hit || hit->fraction > collector.MaxFraction()) return true;
        hit->rigidBodyIndex = index;
        hit->body = _bodies[index].id;
        if (!collector.AddHit(*hit)) return true;
        accepted = true;
        return !collector.EarlyOutOnFirstHit();
    });
    return accepted;
}

bool PhysicsWorld::OverlapAabb(const Aabb& bounds, const CollisionFilter& filter, std::vector<int>& bodyIndexes) const {
    const size_t countBefore = bodyIndexes.size();
    ForEachCandidate(bounds, filter, [&](int index, const PlacedShape&) {
        bodyIndexes.push_back(index);
        return true;
    });
    return bodyIndexes.size() > countBefore;
}

bool PhysicsWorld::CalculateDistance(const PlacedShape& query, const CollisionFilter& filter,
                                     IHitCollector& collector) const {
    // Boxes can meet at a corner although the shapes are farther apart than this, so Distance()
    // gets the limit as well.
    const float reach = collector.MaxFraction();
    return Collect(query.Bounds().Expanded(reach), filter, collector,
                   [&](const PlacedShape& target) { return ShapeQuery::Distance(query, target, reach); });
}

bool PhysicsWorld::Cast(const PlacedShape& query, Vec2 translation, const CollisionFilter& filter,
                        IHitCollector& collector) const {
    // One box around start and end covers the whole straight path: (0, 0) to (1, 1), moved by (3,
    // -2), gives (0, -2) to (4, 1).
    const Aabb start = query.Bounds();
    return Collect(start.Merged({start.min + translation, start.max + translation}), filter, collector,
                   [&](const PlacedShape& target) { return ShapeQuery::Cast(query, translation, target); });
}

}  // namespace Engine
