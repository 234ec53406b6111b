#pragma once

#include <span>
#include <vector>

#include <box2d/b2_world.h>

#include "engine/physics/DistanceSpring.h"
#include "engine/physics/SolverBody.h"

namespace Engine::Internal {

/// The Box2D world behind a `PhysicsWorld`, kept in line with the bodies that each step hands in.
class Simulation final : b2ContactFilter, b2ContactListener {
public:
    Simulation();

    void Step(std::span<RigidBody> bodies, std::span<Motion> motions, std::span<const Joint> joints, float deltaTime,
              int iterations);

    [[nodiscard]] std::span<const BodyPair> CollisionEvents() const { return _collisionEvents; }
    [[nodiscard]] std::span<const BodyPair> TriggerEvents() const { return _triggerEvents; }

private:
    static constexpr int ABSENT = -1;

    /// Returns the highest speed.
    float WriteBodies(std::span<RigidBody> bodies, std::span<Motion> motions, float deltaTime);
    /// Asks for what the walks over the bodies need at `index`'s successors.
    void PrefetchAhead(std::span<const RigidBody> bodies, int index) const;
    void DestroyAbsentBodies();
    void WriteJoints(std::span<const Joint> joints);
    void Advance(float time, int iterations);
    void SeparateCoincidentBodies();
    void CollectEvents();
    void ReadBodies(std::span<RigidBody> bodies, std::span<Motion> motions);

    [[nodiscard]] const SolverBody* Find(BodyId id) const;
    [[nodiscard]] const SolverBody& OwnerOf(b2Fixture* fixture) const;
    [[nodiscard]] BodyPair PairOf(b2Contact& contact) const;

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    b2World _world{b2Vec2_zero};
    std::vector<SolverBody> _slots;
    std::vector<int> _bodyIndexes;  // by slot: its place among the bodies of the last step
    std::vector<DistanceSpring> _springs;
    std::vector<BodyPair> _pairsWithoutCollision;
    std::vector<b2Body*> _eventSources;
    std::vector<std::pair<b2Body*, b2Body*>> _coincidentPairs;
    float _nudgeAngle = 0;
    std::vector<BodyPair> _collisionEvents;
    std::vector<BodyPair> _triggerEvents;
};

}  // namespace Engine::Internal
