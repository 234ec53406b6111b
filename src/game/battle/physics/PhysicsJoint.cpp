/*
 * Builds joints of each kind out of two body frames and a short list of constraints. Each factory
 * ends in the private constructor, which passes everything through the setters, so ranges come out
 * sorted however the caller gave them. The place of a constraint in its list is part of the
 * contract: the index constants of the class point at it.
 */
#include "game/battle/physics/PhysicsJoint.h"

#include <algorithm>
#include <numbers>

#include "generic/math/Float2MathExt.h"

namespace GameLogic {
namespace {

using Engine::Constraint;

constexpr float HALF_TURN = std::numbers::pi_v<float>;

Engine::BodyFrame FrameAt(Vec2 anchor) {
    return Engine::BodyFrame::At(Generic::Float2MathExt::XZ(anchor));
}

// Clamps both ends, so a range wholly outside the limits shrinks to a single value: 4 to 5 within
// 0 to 3 becomes 3 to 3.
Engine::FloatRange Clamped(Engine::FloatRange range, float min, float max) {
    return {std::clamp(range.min, min, max), std::clamp(range.max, min, max)};
}

}  // namespace

// The setters also count the version, so a new joint may start anywhere from 0 to 4, depending on
// how many values differ from the defaults.
PhysicsJoint::PhysicsJoint(JointType jointType, const BodyFrame& frameA, const BodyFrame& frameB,
                           const Engine::ConstraintList& constraints) {
    SetBodyAFromJoint(frameA);
    SetBodyBFromJoint(frameB);
    SetJointType(jointType);
    SetConstraints(constraints);
}

void PhysicsJoint::SetConstraints(Engine::ConstraintList constraints) {
    // Sorting comes before the comparison in `Change`: setting 5 to 2 where 2 to 5 is already
    // stored leaves the version alone.
    for (Constraint& constraint : constraints) constraint.range = constraint.range.Sorted();
    Change(_constraints, constraints);
}

PhysicsJoint PhysicsJoint::CreateSpringJoint(FloatRange distance, float springFrequency, float springDamping) {
    Constraint spring = Constraint::LimitedDistance(distance);
    spring.springFrequency = springFrequency;
    // The frequency and damping belong to this one constraint, and both anchors sit at the bodies'
    // origins.
    spring.springDamping = springDamping;
    return {JointType::LimitedDistance, FrameAt({}), FrameAt({}), {spring}};
}

PhysicsJoint PhysicsJoint::CreateBallAndSocket(Vec2 anchorA, Vec2 anchorB) {
    return {JointType::BallAndSocket, FrameAt(anchorA), FrameAt(anchorB), {Constraint::BallAndSocket()}};
}

PhysicsJoint PhysicsJoint::CreateLimitedDistance(Vec2 anchorA, Vec2 anchorB, FloatRange distance) {
    return {JointType::LimitedDistance, FrameAt(anchorA), FrameAt(anchorB), {Constraint::LimitedDistance(distance)}};
}

PhysicsJoint PhysicsJoint::CreateFixed(const BodyFrame& frameA, const BodyFrame& frameB) {
    return {JointType::Fixed, frameA, frameB, {Constraint::BallAndSocket(), Constraint::FixedAngle()}};
}

PhysicsJoint PhysicsJoint::CreateHinge(const BodyFrame& frameA, const BodyFrame& frameB) {
    return {JointType::Hinge, frameA, frameB, {Constraint::Hinge(0), Constraint::BallAndSocket()}};
}

PhysicsJoint PhysicsJoint::CreateLimitedHinge(const BodyFrame& frameA, const BodyFrame& frameB, FloatRange angle) {
    // The twist carries the range and must stay first, where `LIMITED_HINGE_RANGE_INDEX` looks for
    // it.
    const Engine::ConstraintList constraints{Constraint::Twist(0, angle), Constraint::Hinge(0),
                                             Constraint::BallAndSocket()};
    return {JointType::LimitedHinge, frameA, frameB, constraints};
}

PhysicsJoint PhysicsJoint::CreatePrismatic(const BodyFrame& frameA, const BodyFrame& frameB,
                                           FloatRange distanceOnAxis) {
    // The travel along the axis is the planar constraint, second in the list to match
    // `PRISMATIC_DISTANCE_ON_AXIS_INDEX`.
    const Engine::ConstraintList constraints{Constraint::FixedAngle(), Constraint::Planar(0, distanceOnAxis),
                                             Constraint::Cylindrical(0, {})};
    return {JointType::Prismatic, frameA, frameB, constraints};
}

// Splits a ragdoll joint in two, both of which are needed: the first limits twist and cone, the
// second limits the swing out of the plane and alone holds the anchors together.
void PhysicsJoint::CreateRagdoll(const BodyFrame& frameA, const BodyFrame& frameB, float maxConeAngle,
                                 FloatRange angularPlaneRange, FloatRange angularTwistRange,
                                 PhysicsJoint& primaryConeAndTwist, PhysicsJoint& perpendicularCone) {
    const Constraint twist = Constraint::Twist(0, Clamped(angularTwistRange, -HALF_TURN, HALF_TURN));
    // The sign of the cone angle is ignored and anything above a half turn is cut to it: -0.5
    // gives 0 to 0.5.
    const Constraint cone = Constraint::Cone(0, {0, std::min(std::abs(maxConeAngle), HALF_TURN)});
    primaryConeAndTwist = {JointType::RagdollPrimaryCone, frameA, frameB, {twist, cone}};

    // An angle out of a plane is the angle to that plane's normal, less a quarter turn.
    const BodyFrame normalB{frameB.position, frameB.perpendicularAxis,
                            glm::cross(frameB.axis, frameB.perpendicularAxis)};
    // A plane range of -0.2 to 0.3 becomes about 1.37 to 1.87 here, which is then kept within 0 to
    // a half turn.
    const FloatRange toNormal{angularPlaneRange.min + HALF_TURN / 2, angularPlaneRange.max + HALF_TURN / 2};
    const Constraint plane = Constraint::Cone(0, Clamped(toNormal, 0, HALF_TURN));
    perpendicularCone = {JointType::RagdollPerpendicularCone, frameA, normalB, {plane, Constraint::BallAndSocket()}};
}

PhysicsJoint PhysicsJoint::CreateLimitedDof(Vec3 offset, Quat offsetRotation, Axes linearLocks, Axes angularLocks) {
    // Linear locks first, angular second, as the `LIMITED_DOF` indices expect.
    const Engine::ConstraintList constraints{{linearLocks, Engine::ConstraintType::Linear},
                                             {angularLocks, Engine::ConstraintType::Angular}};
    return {JointType::LimitedDegreeOfFreedom, FrameAt({}), BodyFrame::At(offset, offsetRotation), constraints};
}

}  // namespace GameLogic
