#pragma once

#include <array>
#include <initializer_list>

#include "engine/physics/Body.h"

namespace Engine {

/// A joint's anchor and orientation in one body's space, where the plane's point (x, y) is (x, 0, y).
struct BodyFrame {
    Vec3 position;
    Vec3 axis;
    Vec3 perpendicularAxis;

    [[nodiscard]] static BodyFrame At(Vec3 position, Quat rotation = {});

    bool operator==(const BodyFrame&) const = default;
};

struct FloatRange {
    float min = 0;
    float max = 0;

    [[nodiscard]] FloatRange Sorted() const { return min > max ? FloatRange{max, min} : *this; }

    bool operator==(const FloatRange&) const = default;
};

enum class ConstraintType : uint8_t { Linear, Angular };

/// Keeps a distance or an angle between two joint frames within a range, pulling like a spring outside it.
/// The world solves those that limit the distance on all three axes; it carries the others without acting on them.
struct Constraint {
    using Axes = std::array<bool, 3>;

    /// A spring so stiff that it acts as a rigid link.
    static constexpr float DEFAULT_SPRING_FREQUENCY = 74341.31f;
    static constexpr float DEFAULT_SPRING_DAMPING = 2530.126f;
    static constexpr Axes ALL_AXES{true, true, true};

    Axes constrainedAxes{};
    ConstraintType type = ConstraintType::Linear;
    FloatRange range;
    /// In hertz.
    float springFrequency = DEFAULT_SPRING_FREQUENCY;
    /// The damping ratio: 1 settles fastest without swinging.
    float springDamping = DEFAULT_SPRING_DAMPING;

    [[nodiscard]] static Constraint BallAndSocket() { return LimitedDistance({}); }
    [[nodiscard]] static Constraint LimitedDistance(FloatRange distance);
    /// Limits the distance along one axis.
    [[nodiscard]] static Constraint Planar(int axis, FloatRange distance);
    /// Limits the distance from one axis.
    [[nodiscard]] static Constraint Cylindrical(int axis, FloatRange distance);
    [[nodiscard]] static Constraint FixedAngle();
    [[nodiscard]] static Constraint Hinge(int axis) { return Cone(axis, {}); }
    /// Limits the angle away from one axis.
    [[nodiscard]] static Constraint Cone(int axis, FloatRange angle);
    /// Limits the angle about one axis.
    [[nodiscard]] static Constraint Twist(int axis, FloatRange angle);

    [[nodiscard]] bool LimitsDistance() const { return type == ConstraintType::Linear && constrainedAxes == ALL_AXES; }

    bool operator==(const Constraint&) const = default;
};

/// The few constraints of one joint, held in place.
class ConstraintList {
public:
    static constexpr int CAPACITY = 6;

    ConstraintList() = default;
    /// Throws for more than `CAPACITY`.
    ConstraintList(std::initializer_list<Constraint> constraints);

    [[nodiscard]] Constraint* begin() { return _constraints.data(); }
    [[nodiscard]] Constraint* end() { return begin() + _count; }
    [[nodiscard]] const Constraint* begin() const { return _constraints.data(); }
    [[nodiscard]] const Constraint* end() const { return begin() + _count; }
    [[nodiscard]] size_t size() const { return _count; }
    [[nodiscard]] const Constraint& operator[](int index) const;

    bool operator==(const ConstraintList&) const = default;

private:
    std::array<Constraint, CAPACITY> _constraints;
    size_t _count = 0;
};

/// Has no effect when one of its bodies is not in the world, or when neither can be pushed.
struct Joint {
    BodyPair bodies;
    BodyFrame frameA;
    BodyFrame frameB;
    ConstraintList constraints;
    bool enableCollision = true;
};

}  // namespace Engine
