#include "engine/physics/Simulation.h"

#include <algorithm>
#include <numbers>

#include <box2d/b2_contact.h>

#include "engine/physics/Limits.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Prefetch.h"

namespace Engine::Internal {
namespace {

/// Over a longer stretch, the bodies of a crowd run deep into each other before their contacts are found.
constexpr float LONGEST_STRETCH = 0.05f;
/// Box2D slows down a body that would travel further in one stretch; this leaves room for a contact to add speed.
constexpr float LONGEST_TRAVEL = 0.9f * b2_maxTranslation;
constexpr int MOST_STRETCHES = 32;
/// A shorter step only updates the world: dividing by it would overflow.
constexpr float SHORTEST_STEP = 1e-6f;

/// How many bodies ahead the walks over the caller's bodies ask for a Box2D body; for its slot, twice as far, since the
/// slot tells where the body lies.
constexpr int AHEAD = 8;

/// Successive multiples of this never repeat a direction.
constexpr float GOLDEN_ANGLE = 2.3999632f;

int StretchCount(float deltaTime, float topSpeed) {
    const float needed = std::max(deltaTime / LONGEST_STRETCH, deltaTime * topSpeed / LONGEST_TRAVEL);
    return std::clamp(Saturate(std::ceil(needed)), 1, MOST_STRETCHES);
}

/// Once for the whole step: damping each stretch would make the top speed depend on how the step is split.
void Damp(Motion& motion, float deltaTime) {
    using namespace PhysicsLimits;
    motion.linearVelocity = Bounded(motion.linearVelocity) / (1 + Positive(motion.linearDamping) * deltaTime);
    motion.angularVelocity = Bounded(motion.angularVelocity) / (1 + Positive(motion.angularDamping) * deltaTime);
}

bool RaisesEvents(const RigidBody& body) {
    if (!body.collider) return false;
    const CollisionResponse response = body.collider->material.collisionResponse;
    return response == CollisionResponse::CollideRaiseCollisionEvents ||
           response == CollisionResponse::RaiseTriggerEvents;
}

bool AreCoincident(const b2Body& a, const b2Body& b) {
    return b2DistanceSquared(a.GetPosition(), b.GetPosition()) <= b2_epsilon;
}

BodyPair Ordered(BodyPair pair) {
    return pair.b < pair.a ? BodyPair{pair.b, pair.a} : pair;
}

void SortWithoutRepeats(std::vector<BodyPair>& pairs) {
    std::ranges::sort(pairs);
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
}

}  // namespace

Simulation::Simulation() {
    _world.SetAllowSleeping(false);
    _world.SetContinuousPhysics(false);
    _world.SetAutoClearForces(false);
    _world.SetContactFilter(this);
    _world.SetContactListener(this);
}

void Simulation::Step(std::span<RigidBody> bodies, std::span<Motion> motions, std::span<const Joint> joints,
                      float deltaTime, int iterations) {
    deltaTime = PhysicsLimits::Positive(deltaTime);
    _collisionEvents.clear();
    _triggerEvents.clear();

    const float topSpeed = WriteBodies(bodies, motions, deltaTime);
    DestroyAbsentBodies();
    WriteJoints(joints);
    if (deltaTime < SHORTEST_STEP) return;

    const int stretches = StretchCount(deltaTime, topSpeed);
    for (int i = 0; i < stretches; ++i) Advance(deltaTime / static_cast<float>(stretches), iterations);

    SortWithoutRepeats(_collisionEvents);
    SortWithoutRepeats(_triggerEvents);
    ReadBodies(bodies, motions);
}

/// The caller's bodies come in its order, and their slots and Box2D bodies lie in others: in a large crowd a walk would
/// wait for each of them in turn.
void Simulation::PrefetchAhead(std::span<const RigidBody> bodies, int index) const {
    if (index + 2 * AHEAD < CountOf(bodies)) {
        if (const size_t slot = bodies[index + 2 * AHEAD].id.slot; slot < _slots.size()) Prefetch(_slots[slot]);
    }
    if (index + AHEAD < CountOf(bodies)) {
        const size_t slot = bodies[index + AHEAD].id.slot;
        if (const b2Body* body = slot < _slots.size() ? _slots[slot].Body() : nullptr) {
            Prefetch(body->GetTransform());
            Prefetch(body->GetLinearVelocity());
        }
    }
}

float Simulation::WriteBodies(std::span<RigidBody> bodies, std::span<Motion> motions, float deltaTime) {
    std::ranges::fill(_bodyIndexes, ABSENT);
    _eventSources.clear();

    float topSpeedSquared = 0;
    for (int index = 0; index < CountOf(bodies); ++index) {
        PrefetchAhead(bodies, index);
        RigidBody& body = bodies[index];
        const size_t slot = body.id.slot;
        if (slot >= _slots.size()) {
            _slots.resize(slot + 1);
            _bodyIndexes.resize(slot + 1, ABSENT);
        }
        if (_bodyIndexes[slot] != ABSENT || !PhysicsLimits::IsInside(body.pose.position)) continue;

        body.pose.angle = PhysicsLimits::Bounded(body.pose.angle);
        Motion* motion = index < CountOf(motions) ? &motions[index] : nullptr;
        if (motion) {
            Damp(*motion, deltaTime);
            topSpeedSquared = std::max(topSpeedSquared, glm::dot(motion->linearVelocity, motion->linearVelocity));
        }
        _bodyIndexes[slot] = index;
        _slots[slot].Write(_world, body, motion);
        if (RaisesEvents(body)) _eventSources.push_back(_slots[slot].Body());
    }
    return std::sqrt(topSpeedSquared);
}

void Simulation::DestroyAbsentBodies() {
    for (size_t slot = 0; slot < _slots.size(); ++slot) {
        if (_bodyIndexes[slot] == ABSENT && _slots[slot].Body()) _slots[slot].Destroy(_world);
    }
}

void Simulation::WriteJoints(std::span<const Joint> joints) {
    _springs.clear();
    _pairsWithoutCollision.clear();
    for (const Joint& joint : joints) {
        const SolverBody* a = Find(joint.bodies.a);
        const SolverBody* b = Find(joint.bodies.b);
        if (!a || !b || a == b || a->InverseMass() + b->InverseMass() == 0) continue;

        if (!joint.enableCollision) _pairsWithoutCollision.push_back(Ordered(joint.bodies));
        for (const Constraint& constraint : joint.constraints) {
            if (constraint.LimitsDistance()) _springs.emplace_back(*a, *b, joint, constraint);
        }
    }
    SortWithoutRepeats(_pairsWithoutCollision);
}

void Simulation::Advance(float time, int iterations) {
    for (DistanceSpring& spring : _springs) spring.Prepare(time);
    for (int i = 0; i < iterations; ++i) {
        for (DistanceSpring& spring : _springs) spring.Solve();
    }
    _world.Step(time, iterations, iterations);
    CollectEvents();
    SeparateCoincidentBodies();
}

/// Box2D finds no direction in which to part two circles on the same spot, so one of them gets a tiny head start.
void Simulation::SeparateCoincidentBodies() {
    for (const auto& [a, b] : _coincidentPairs) {
        if (!AreCoincident(*a, *b)) continue;
        b2Body& moved = b->GetType() == b2_dynamicBody ? *b : *a;
        _nudgeAngle = std::fmod(_nudgeAngle + GOLDEN_ANGLE, 2 * std::numbers::pi_v<float>);
        moved.SetTransform(moved.GetPosition() + b2_linearSlop * b2Rot(_nudgeAngle).GetXAxis(), moved.GetAngle());
    }
    _coincidentPairs.clear();
}

void Simulation::CollectEvents() {
    for (b2Body* source : _eventSources) {
        for (b2ContactEdge* edge = source->GetContactList(); edge; edge = edge->next) {
            b2Contact& contact = *edge->contact;
            if (!contact.IsTouching() || !contact.IsEnabled()) continue;
            const bool isTrigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
            (isTrigger ? _triggerEvents : _collisionEvents).push_back(PairOf(contact));
        }
    }
}

void Simulation::ReadBodies(std::span<RigidBody> bodies, std::span<Motion> motions) {
    for (int index = 0; index < CountOf(motions); ++index) {
        PrefetchAhead(bodies, index);
        const size_t slot = bodies[index].id.slot;
        if (_bodyIndexes[slot] == index) _slots[slot].Read(bodies[index], motions[index]);
    }
}

const SolverBody* Simulation::Find(BodyId id) const {
    if (id.slot >= _slots.size()) return nullptr;
    const SolverBody& body = _slots[id.slot];
    return body.Body() && body.Id() == id ? &body : nullptr;
}

const SolverBody& Simulation::OwnerOf(b2Fixture* fixture) const {
    return _slots[SolverBody::SlotOf(*fixture->GetBody())];
}

BodyPair Simulation::PairOf(b2Contact& contact) const {
    return Ordered({OwnerOf(contact.GetFixtureA()).Id(), OwnerOf(contact.GetFixtureB()).Id()});
}

/// In place of Box2D's own filter, which has only 16 bits.
bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return OwnerOf(a).GetCollider().filter.Meets(OwnerOf(b).GetCollider().filter);
}

void Simulation::BeginContact(b2Contact* contact) {
    const PhysicsMaterial& a = OwnerOf(contact->GetFixtureA()).GetCollider().material;
    const PhysicsMaterial& b = OwnerOf(contact->GetFixtureB()).GetCollider().material;
    contact->SetFriction(a.FrictionWith(b));
    contact->SetRestitution(a.RestitutionWith(b));
}

void Simulation::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (!_pairsWithoutCollision.empty() && std::ranges::binary_search(_pairsWithoutCollision, PairOf(*contact))) {
        contact->SetEnabled(false);
        return;
    }
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    if (AreCoincident(*a, *b)) _coincidentPairs.emplace_back(a, b);
}

}  // namespace Engine::Internal
