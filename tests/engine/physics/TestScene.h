/*
 * Keeps bodies, motions and joints in vectors and runs a world on copies of them. Step sizes the
 * world, copies the vectors in with moving bodies before static ones, and copies moving bodies and
 * motions back, so a test edits the vectors between steps and reads the results there.
 */
#pragma once

#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

/// Plays the caller of a `PhysicsWorld`: owns the bodies' state and hands it in for every step.
struct TestScene {
    PhysicsWorld world;
    std::vector<RigidBody> bodies;
    // Runs parallel to `bodies`: motions[i] moves bodies[i]. Static bodies have none.
    std::vector<Motion> motions;
    std::vector<RigidBody> staticBodies;
    std::vector<Joint> joints;
    // Shared by moving and static bodies, so that no two ids are equal.
    uint32_t nextSlot = 0;

    RigidBody Make(const Shape& shape, Pose pose) {
        return {{nextSlot++, 1}, pose, Collider{shape, CollisionFilter::Everything()}};
    }

    // The reference holds only until the next add, which may move the storage.
    RigidBody& Add(const Shape& shape, Pose pose, Motion motion = {}) {
        motions.push_back(motion);
        return bodies.emplace_back(Make(shape, pose));
    }

    RigidBody& AddStatic(const Shape& shape, Pose pose) { return staticBodies.emplace_back(Make(shape, pose)); }

    void Step(float deltaTime = 0.033f, int count = 1) {
        for (int i = 0; i < count; ++i) {
            world.Reset(CountOf(staticBodies), CountOf(bodies), CountOf(joints));
            // The inner copy's `out` is where the moving bodies end and the static ones begin.
            std::ranges::copy(staticBodies, std::ranges::copy(bodies, world.Bodies().begin()).out);
            std::ranges::copy(motions, world.Motions().begin());
            std::ranges::copy(joints, world.Joints().begin());
            world.Step(deltaTime, 4);
            std::ranges::copy(world.Bodies().first(bodies.size()), bodies.begin());
            std::ranges::copy(world.Motions(), motions.begin());
        }
    }

    Joint& Join(int a, int b, FloatRange range, float frequency, float damping) {
        Constraint spring = Constraint::LimitedDistance(range);
        spring.springFrequency = frequency;
        spring.springDamping = damping;
        return joints.emplace_back(Joint{.bodies = {bodies[a].id, bodies[b].id}, .constraints = {spring}});
    }

    [[nodiscard]] Vec2 Position(int index) const { return bodies[index].pose.position; }
    [[nodiscard]] float Distance(int a, int b) const { return glm::distance(Position(a), Position(b)); }
};

}  // namespace Engine
