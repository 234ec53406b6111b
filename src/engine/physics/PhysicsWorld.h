#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/BoundsGrid.h"
#include "engine/physics/HitCollector.h"
#include "engine/physics/Joint.h"

namespace Engine {

namespace Internal {
class Simulation;
}

/// Rigid bodies on a plane. The caller owns their state and hands all of it in for every step:
///
///     world.Reset(staticCount, dynamicCount, jointCount);
///     … write every element of Bodies(), Motions() and Joints() …
///     world.Step(deltaTime, iterations);
///     … read poses from Bodies() and velocities from Motions(), then query …
///
/// Behind that, the solver's bodies live on by `BodyId`, and only what differs from the last step is touched.
/// No input harms another body: NaN counts as 0, and a body whose position is NaN or absurdly far sits the step out.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// Sizes the three lists, whose elements are left as they were. Queries find nothing until the step.
    void Reset(int staticCount, int dynamicCount, int jointCount);

    /// The dynamic and kinematic bodies, then the static ones.
    [[nodiscard]] std::span<RigidBody> Bodies() { return _bodies; }
    [[nodiscard]] std::span<const RigidBody> Bodies() const { return _bodies; }
    /// One for each body that is not static, at the same index.
    [[nodiscard]] std::span<Motion> Motions() { return _motions; }
    [[nodiscard]] std::span<Joint> Joints() { return _joints; }

    /// Stable for any length of time: a long step is split.
    void Step(float deltaTime, int iterations);

    /// The pairs that touched in the last step and of which one asks for such events: each once, sorted by id.
    /// Only pairs with at least one body that can be pushed are looked at.
    [[nodiscard]] std::span<const BodyPair> CollisionEvents() const;
    [[nodiscard]] std::span<const BodyPair> TriggerEvents() const;

    /// Hides a body of the last step from queries at once. Does nothing unless the body at that index is `id`.
    void ReleaseCollider(int rigidBodyIndex, BodyId id);

    // Queries see the bodies as the last step left them. Each returns whether it found anything.

    /// Appends the indexes of the bodies whose bounding boxes overlap `bounds`.
    bool OverlapAabb(const Aabb& bounds, const CollisionFilter& filter, std::vector<int>& bodyIndexes) const;
    /// Offers the bodies within the collector's maximum of `query`; with a maximum of 0, those that overlap it.
    bool CalculateDistance(const PlacedShape& query, const CollisionFilter& filter, IHitCollector& collector) const;
    /// Offers the bodies that `query` touches while it moves by `translation`, also those it overlaps at the start.
    bool Cast(const PlacedShape& query, Vec2 translation, const CollisionFilter& filter,
              IHitCollector& collector) const;

private:
    void IndexBodies();

    template <class Visit>
    void ForEachCandidate(const Aabb& bounds, const CollisionFilter& filter, Visit visit) const;
    template <class Test>
    bool Collect(const Aabb& bounds, const CollisionFilter& filter, IHitCollector& collector, Test test) const;

    std::vector<RigidBody> _bodies;
    std::vector<Motion> _motions;
    std::vector<Joint> _joints;
    std::unique_ptr<Internal::Simulation> _simulation;
    std::array<Internal::BoundsGrid, 3> _grids;  // from small bodies to large ones
};

}  // namespace Engine
