/*
 * Describes a joint between two bodies as plain data: a kind, a frame on each body and a list of
 * constraints. A joint is made by one of the static factories, or starts empty and is filled
 * through the setters. All setters go through `Change`, which raises the version only when the
 * stored value really differs, so a holder can compare versions to notice an edit.
 */
#pragma once

#include "engine/physics/Joint.h"

namespace GameLogic {

// A label for how the joint was built. `SetJointType` leaves the constraints as they are, and
// `SetConstraints` leaves the label, so whoever changes one has to keep the other fitting.
enum class JointType : uint8_t {
    Custom,
    BallAndSocket,
    Fixed,
    Hinge,
    LimitedDistance,
    LimitedHinge,
    Prismatic,
    RagdollPrimaryCone,
    RagdollPerpendicularCone,
    LimitedDegreeOfFreedom,
};

/// Two frames and the constraints between them. Every kind can be described, but the step acts only on limits of the
/// distance between the anchors. A range may be given either way round.
class PhysicsJoint {
public:
    using BodyFrame = Engine::BodyFrame;
    using FloatRange = Engine::FloatRange;
    using Axes = Engine::Constraint::Axes;

    // Where each kind keeps its ranged constraint.
    static constexpr int LIMITED_DISTANCE_RANGE_INDEX = 0;
    static constexpr int LIMITED_HINGE_RANGE_INDEX = 0;
    // The fixed angle takes place 0, so the distance follows at 1.
    static constexpr int PRISMATIC_DISTANCE_ON_AXIS_INDEX = 1;
    // Twist and cone share the primary joint's list, twist first. Reordering the list in
    // `CreateRagdoll` means changing both indices.
    static constexpr int RAGDOLL_PRIMARY_MAX_CONE_INDEX = 1;
    static constexpr int RAGDOLL_PRIMARY_TWIST_RANGE_INDEX = 0;
    // The range stored here is measured from the plane's normal, a quarter turn more than what was
    // passed in: -0.5 to 0.5 reads back as about 1.07 to 2.07.
    static constexpr int RAGDOLL_PERPENDICULAR_RANGE_INDEX = 0;
    static constexpr int LIMITED_DOF_LINEAR_INDEX = 0;
    static constexpr int LIMITED_DOF_ANGULAR_INDEX = 1;

    // Of kind `Custom`, with version 0.
    PhysicsJoint() = default;

    /// Keeps the bodies' origins within `distance`: slack inside it, a spring of that frequency and damping outside.
    [[nodiscard]] static PhysicsJoint CreateSpringJoint(FloatRange distance, float springFrequency,
                                                        float springDamping);

    // The others are rigid.
    [[nodiscard]] static PhysicsJoint CreateBallAndSocket(Vec2 anchorA, Vec2 anchorB);
    [[nodiscard]] static PhysicsJoint CreateLimitedDistance(Vec2 anchorA, Vec2 anchorB, FloatRange distance);
    [[nodiscard]] static PhysicsJoint CreateFixed(const BodyFrame& frameA, const BodyFrame& frameB);
    [[nodiscard]] static PhysicsJoint CreateHinge(const BodyFrame& frameA, const BodyFrame& frameB);
    [[nodiscard]] static PhysicsJoint CreateLimitedHinge(const BodyFrame& frameA, const BodyFrame& frameB,
                                                         FloatRange angle);
    [[nodiscard]] static PhysicsJoint CreatePrismatic(const BodyFrame& frameA, const BodyFrame& frameB,
                                                      FloatRange distanceOnAxis);
    // Overwrites both output joints whole, their versions included, so a version remembered from
    // before the call says nothing about the new joint.
    static void CreateRagdoll(const BodyFrame& frameA, const BodyFrame& frameB, float maxConeAngle,
                              FloatRange angularPlaneRange, FloatRange angularTwistRange,
                              PhysicsJoint& primaryConeAndTwist, PhysicsJoint& perpendicularCone);
    // Locks are chosen per axis, apart for shifting and turning. `offset` and `offsetRotation`
    // make up the frame of body B, while that of body A stays at its origin.
    [[nodiscard]] static PhysicsJoint CreateLimitedDof(Vec3 offset, Quat offsetRotation, Axes linearLocks,
                                                       Axes angularLocks);

    /// Goes up, and wraps, with each setter call that changes something.
    [[nodiscard]] uint8_t Version() const { return _version; }

    [[nodiscard]] const BodyFrame& BodyAFromJoint() const { return _bodyAFromJoint; }
    void SetBodyAFromJoint(const BodyFrame& frame) { Change(_bodyAFromJoint, frame); }
    [[nodiscard]] const BodyFrame& BodyBFromJoint() const { return _bodyBFromJoint; }
    void SetBodyBFromJoint(const BodyFrame& frame) { Change(_bodyBFromJoint, frame); }
    [[nodiscard]] JointType GetJointType() const { return _jointType; }
    void SetJointType(JointType jointType) { Change(_jointType, jointType); }

    // For a ranged constraint, use the index constant that belongs to the joint's kind.
    [[nodiscard]] const Engine::Constraint& operator[](int constraintIndex) const {
        return _constraints[constraintIndex];
    }
    [[nodiscard]] const Engine::ConstraintList& GetConstraints() const { return _constraints; }
    // Takes the list by value because it sorts the ranges in its own copy before comparing and
    // storing.
    void SetConstraints(Engine::ConstraintList constraints);

private:
    PhysicsJoint(JointType jointType, const BodyFrame& frameA, const BodyFrame& frameB,
                 const Engine::ConstraintList& constraints);

    // The version has eight bits, so after 255 comes 0, and exactly 256 changes between two looks
    // pass for none. Compare versions for being different, not for being greater.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        ++_version;
    }

    BodyFrame _bodyAFromJoint;
    BodyFrame _bodyBFromJoint;
    uint8_t _version = 0;
    JointType _jointType = JointType::Custom;
    Engine::ConstraintList _constraints;
};

}  // namespace GameLogic
