#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Geometry.h"

namespace Engine {

enum class ShapeType : uint8_t { Circle, Box, Hull };

/// How a shape's mass is spread, whatever that mass is.
struct MassProperties {
    Vec2 center;
    /// The moment of inertia about the centre, for a mass of 1.
    float inertia = 0;

    [[nodiscard]] static MassProperties UnitCircle() { return {.inertia = 0.5f}; }
};

/// A convex shape in its own space: every point within `Radius()` of the polygon `Vertices()`.
/// It is a small value; only a hull allocates, and its copies share its vertices.
/// Negative and NaN sizes count as 0, and a shape without area is still a point or a segment.
class Shape {
public:
    /// A point at the origin.
    Shape() = default;

    [[nodiscard]] static Shape Circle(float radius, Vec2 center = {});
    [[nodiscard]] static Shape Box(Vec2 size, Vec2 center = {});
    /// The convex hull of any number of points, in any order.
    [[nodiscard]] static Shape Hull(std::span<const Vec2> points);

    [[nodiscard]] ShapeType Type() const { return _type; }
    /// 0 for all but circles.
    [[nodiscard]] float Radius() const { return _radius; }
    /// Counter-clockwise and never empty. A circle has one: its centre.
    [[nodiscard]] std::span<const Vec2> Vertices() const {
        return _hull ? std::span<const Vec2>(*_hull) : std::span(_corners).first(_cornerCount);
    }

    /// Whether turning it about its origin changes nothing.
    [[nodiscard]] bool IsRound() const { return _cornerCount == 1 && _corners[0] == Vec2(); }
    /// The extent along its own axes.
    [[nodiscard]] Vec2 Size() const;
    [[nodiscard]] Aabb BoundsAt(const Pose& pose) const;
    [[nodiscard]] MassProperties CalculateMassProperties() const;

    /// Hulls are equal only when one is a copy of the other.
    bool operator==(const Shape&) const = default;

private:
    ShapeType _type = ShapeType::Circle;
    uint8_t _cornerCount = 1;
    float _radius = 0;
    std::array<Vec2, 4> _corners;
    std::shared_ptr<const std::vector<Vec2>> _hull;
};

}  // namespace Engine
