/*
 * Keeps the distance between two anchors, one on each body, within a range by soft pushes along
 * the line that joins them. `Prepare` must run first in each step, to fix the line, the lever arms
 * and the biases; `Solve` then corrects the velocities and can be repeated, as each limit keeps
 * its running impulse. An `End` reduces its body to that one line: its speed, inverse mass and
 * pushes.
 */
#include "engine/physics/DistanceSpring.h"

#include <numbers>

#include "engine/physics/Box2dMath.h"
#include "engine/physics/Limits.h"

namespace Engine::Internal {
namespace {

// Takes the plane's two coordinates from the frame's x and z; y is dropped.
Vec2 AnchorOf(const BodyFrame& frame) {
    return PhysicsLimits::Bounded({frame.position.x, frame.position.z});
}

}  // namespace

float DistanceSpring::End::Speed() const {
    return glm::dot(FromBox2d(body->Body()->GetLinearVelocity()), direction) +
           body->Body()->GetAngularVelocity() * torque;
}

float DistanceSpring::End::InverseMass() const {
    // With inverse mass 1, inverse inertia 0.5 and torque 2 this is 1 + 0.5 × 4 = 3.
    return body->InverseMass() + body->InverseInertia() * torque * torque;
}

void DistanceSpring::End::Push(float impulse) const {
    body->Body()->ApplyLinearImpulseToCenter(ToBox2d(direction * impulse), true);
    body->Body()->ApplyAngularImpulse(torque * impulse, true);
}

DistanceSpring::DistanceSpring(const SolverBody& a, const SolverBody& b, const Joint& joint,
                               const Constraint& constraint)
    : _a{&a, AnchorOf(joint.frameA)},
      _b{&b, AnchorOf(joint.frameB)},
      _range(FloatRange{PhysicsLimits::Positive(constraint.range.min), PhysicsLimits::Positive(constraint.range.max)}
                 .Sorted()),
      _angularFrequency(2 * std::numbers::pi_v<float> * PhysicsLimits::Positive(constraint.springFrequency)),
      _dampingRatio(PhysicsLimits::Positive(constraint.springDamping)) {}

void DistanceSpring::Prepare(float time) {
    const Vec2 armA = _a.body->ArmTo(_a.anchor);
    const Vec2 armB = _b.body->ArmTo(_b.anchor);
    const Vec2 span = FromBox2d(_b.body->Body()->GetWorldCenter() - _a.body->Body()->GetWorldCenter()) + armB - armA;
    const float length = glm::length(span);
    // Anchors that coincide give no direction, so a fixed one avoids a division by almost zero.
    _b.direction = length > b2_epsilon ? span / length : Vec2(1, 0);
    // The directions are opposite, so the sum of the ends' speeds is the rate at which the
    // distance grows.
    _a.direction = -_b.direction;
    _a.torque = b2Cross(ToBox2d(armA), ToBox2d(_a.direction));
    _b.torque = b2Cross(ToBox2d(armB), ToBox2d(_b.direction));

    const float resistance = 2 * _dampingRatio + time * _angularFrequency;
    const float returnRate = resistance > 0 ? _angularFrequency / resistance : 0;
    // With damping ratio 1, angular frequency 10 and time 0.1, the resistance is 3, the return
    // rate 3.3 and the softness 0.25.
    _softness = 1 / (1 + time * _angularFrequency * resistance);

    // Within the range, only the part of the speed that would carry the ends out of it is resisted.
    const auto biasFor = [&](float slack) { return slack > 0 ? slack / time : slack * returnRate; };
    // At length 3, minimum 2 and time 0.1 the bias is 10: closing at 4 is left alone, while
    // closing at 12 is resisted for the 2 beyond it.
    _lower.bias = biasFor(length - _range.min);
    _upper.bias = biasFor(_range.max - length);
    _lower.impulse = _upper.impulse = 0;
}

void DistanceSpring::Solve() {
    // At least one end must have an inverse mass above 0, or this divides by zero.
    const float mass = 1 / (_a.InverseMass() + _b.InverseMass());
    for (Limit* limit : {&_lower, &_upper}) {
        const float speed = limit->sign * (_a.Speed() + _b.Speed());
        const float wanted = (1 - _softness) * (limit->impulse - mass * (speed + limit->bias));
        // The running total is clamped, not the change: a later pass can take back part of an
        // earlier push, but the limit as a whole acts one way.
        const float total = std::max(wanted, 0.f);
        const float change = limit->sign * (total - std::exchange(limit->impulse, total));
        _a.Push(change);
        _b.Push(change);
    }
}

}  // namespace Engine::Internal
