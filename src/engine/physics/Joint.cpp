/*
 * Builds constraints by choosing the axes they act on, whether they limit a distance or an angle,
 * and a range, and leaves the spring settings at their defaults. ConstraintList then holds a
 * joint's constraints in a fixed array, of which only the first `_count` slots are in use.
 */
#include "engine/physics/Joint.h"

#include <algorithm>

#include "runtime/core/Convert.h"

namespace Engine {
namespace {

Constraint::Axes Only(int axis) {
    return {axis == 0, axis == 1, axis == 2};
}

// An axis outside 0 to 2 leaves all three set, so a linear constraint built from it would pass
// LimitsDistance().
Constraint::Axes AllBut(int axis) {
    return {axis != 0, axis != 1, axis != 2};
}

}  // namespace

BodyFrame BodyFrame::At(Vec3 position, Quat rotation) {
    return {position, rotation * Vec3(1, 0, 0), rotation * Vec3(0, 1, 0)};
}

Constraint Constraint::LimitedDistance(FloatRange distance) {
    return {ALL_AXES, ConstraintType::Linear, distance.Sorted()};
}

Constraint Constraint::Planar(int axis, FloatRange distance) {
    return {Only(axis), ConstraintType::Linear, distance.Sorted()};
}

Constraint Constraint::Cylindrical(int axis, FloatRange distance) {
    return {AllBut(axis), ConstraintType::Linear, distance.Sorted()};
}

Constraint Constraint::FixedAngle() {
    return {ALL_AXES, ConstraintType::Angular};
}

Constraint Constraint::Cone(int axis, FloatRange angle) {
    return {AllBut(axis), ConstraintType::Angular, angle.Sorted()};
}

Constraint Constraint::Twist(int axis, FloatRange angle) {
    return {Only(axis), ConstraintType::Angular, angle.Sorted()};
}

ConstraintList::ConstraintList(std::initializer_list<Constraint> constraints) : _count(constraints.size()) {
    // Checked before the copy, which would otherwise run past the array.
    if (CountOf(constraints) > CAPACITY) throw OutOfRangeException("A joint has too many constraints.");
    std::ranges::copy(constraints, _constraints.begin());
}

const Constraint& ConstraintList::operator[](int index) const {
    CheckIndex(index, CountOf(*this));
    return _constraints[index];
}

}  // namespace Engine
