/*
 * Builds circles, boxes and hulls, and derives their bounds and mass from the vertices. The
 * factories bound their input first and reduce a box or hull without area to a segment or a point.
 * At least one vertex is therefore left, which BoundsAt() and CalculateMassProperties() rely on
 * when they start from the first.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/Limits.h"

namespace Engine {
namespace {

/// Vertices closer than this count as one: the edge between them would have no usable normal.
constexpr float WELD_DISTANCE = 1e-4f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool AreWelded(Vec2 a, Vec2 b) {
    return glm::distance(a, b) < WELD_DISTANCE;
}

/// Appends the points that keep a walk along `sorted` turning left, but for the last, which starts the other half.
void AppendHalfHull(const std::vector<Vec2>& sorted, std::vector<Vec2>& hull) {
    const size_t start = hull.size();
    for (const Vec2 point : sorted) {
        // Zero counts as no left turn, so points along a straight edge go too: of (0, 0), (1, 0),
        // (2, 0) the middle one is dropped. `start` keeps the second half from eating into the
        // first.
        while (hull.size() >= start + 2 && Cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0) {
            hull.pop_back();
        }
        hull.push_back(point);
    }
    hull.pop_back();
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    // A single point has to return here, since AppendHalfHull() would drop it as the last of both
    // halves.
    if (points.size() < 2) return {points.empty() ? Vec2() : points[0]};

    std::vector<Vec2> hull;
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    AppendHalfHull(points, hull);
    std::ranges::reverse(points);
    AppendHalfHull(points, hull);

    hull.erase(std::unique(hull.begin(), hull.end(), AreWelded), hull.end());
    while (hull.size() > 1 && AreWelded(hull.back(), hull.front())) hull.pop_back();
    return hull;
}

}  // namespace

Shape Shape::Circle(float radius, Vec2 center) {
    Shape circle;
    circle._radius = PhysicsLimits::Positive(radius);
    circle._corners[0] = PhysicsLimits::Bounded(center);
    return circle;
}

Shape Shape::Box(Vec2 size, Vec2 center) {
    const Vec2 half = Vec2(PhysicsLimits::Positive(size.x), PhysicsLimits::Positive(size.y)) / 2.f;
    const Vec2 min = PhysicsLimits::Bounded(center) - half;
    const Vec2 max = PhysicsLimits::Bounded(center) + half;

    Shape box;
    box._type = ShapeType::Box;
    // Measured on the corners, where rounding may have swallowed the size: around x = 1e6 a width
    // of 0.05 is lost.
    if (max.x - min.x >= WELD_DISTANCE && max.y - min.y >= WELD_DISTANCE) {
        box._corners = {min, {max.x, min.y}, max, {min.x, max.y}};
        box._cornerCount = 4;
    } else {
        box._corners = {min, max};
        box._cornerCount = AreWelded(min, max) ? 1 : 2;
    }
    return box;
}

Shape Shape::Hull(std::span<const Vec2> points) {
    std::vector<Vec2> bounded(points.begin(), points.end());
    // NaN has to go before the hull is sorted, as it would break the order.
    for (Vec2& point : bounded) point = PhysicsLimits::Bounded(point);

    Shape hull;
    hull._type = ShapeType::Hull;
    // Keeps IsRound() from judging a hull by `_corners`, which it leaves unused.
    hull._cornerCount = 0;
    hull._hull = std::make_shared<const std::vector<Vec2>>(ConvexHull(std::move(bounded)));
    return hull;
}

Vec2 Shape::Size() const {
    const Aabb bounds = BoundsAt({});
    return bounds.max - bounds.min;
}

Aabb Shape::BoundsAt(const Pose& pose) const {
    const std::span<const Vec2> vertices = Vertices();
    Aabb bounds = Aabb::Around(pose.ToWorld(vertices[0]), _radius);
    for (const Vec2 vertex : vertices.subspan(1)) bounds = bounds.Merged(Aabb::Around(pose.ToWorld(vertex), _radius));
    return bounds;
}

MassProperties Shape::CalculateMassProperties() const {
    const std::span<const Vec2> vertices = Vertices();
    const Vec2 origin = vertices[0];
    if (vertices.size() == 1) return {origin, _radius * _radius / 2};

    // A fan of triangles from the first vertex, all measured from there to keep the sums small.
    float area = 0;
    float inertia = 0;
    Vec2 center;
    for (size_t i = 1; i + 1 < vertices.size(); ++i) {
        const Vec2 a = vertices[i] - origin;
        const Vec2 b = vertices[i + 1] - origin;
        const float triangle = Cross(a, b) / 2;
        area += triangle;
        center += triangle * (a + b) / 3.f;
        inertia += triangle * (glm::dot(a, a) + glm::dot(a, b) + glm::dot(b, b)) / 6;
    }
    // Two vertices never enter the loop, so a segment counts as a thin rod: 2 long, it has an
    // inertia of 4 / 12.
    if (area <= 0) {
        const Vec2 rod = vertices[1] - origin;
        return {origin + rod / 2.f, glm::dot(rod, rod) / 12};
    }
    center /= area;
    // The parallel axis theorem moves the inertia from the first vertex to the centre: a 2 by 2
    // box has 8/3 about its corner, less 1 + 1, which leaves 2/3.
    return {origin + center, inertia / area - glm::dot(center, center)};
}

}  // namespace Engine
