/*
 * Draws the filled part of an image as a fan of triangles. Outline gives the corners of PartOf for
 * a straight fill, or the centre and points along a rounded box for a sector. Draw takes uv and
 * colour from each point's place in the whole rect, so a partial fill cuts the image off instead
 * of squeezing it.
 */
#include "engine/ui/graphics/Fill.h"

#include <cmath>
#include <numbers>

#include "engine/render/draw2d/Batch2D.h"
#include "runtime/core/Convert.h"

namespace Engine {
namespace {

/// A multiple of 8, so that the steps meet the corners.
constexpr int STEPS_IN_A_TURN = 64;

/// The point of the outline that lies a share of a turn clockwise from the top.
Vec2 OutlinePoint(const Rect& rect, float radius, float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 direction(std::sin(angle), std::cos(angle));
    const Vec2 half = rect.Size() / 2.f;
    // Stretches the direction until it meets the box: for 100 by 40, an eighth of a turn gives the
    // corner (50, 20).
    const Vec2 onBox = half * direction / std::max(std::abs(direction.x), std::abs(direction.y));

    // A larger radius would turn the bounds of the clamp below around. At 0 the core is the box
    // itself, and normalize would get a zero vector.
    radius = std::min({radius, half.x, half.y});
    if (radius <= 0) return rect.Center() + onBox;
    const Vec2 onCore = glm::clamp(onBox, radius - half, half - radius);
    return rect.Center() + onCore + glm::normalize(onBox - onCore) * radius;
}

/// A polygon whose first point sees all the others.
std::vector<Vec2> Outline(const Fill& fill, const Rect& rect, float radius) {
    if (!fill.IsSector()) {
        const Rect part = fill.PartOf(rect);
        return {part.Min(), {part.x, part.Max().y}, part.Max(), {part.Max().x, part.y}};
    }
    const float sense = fill.origin == FillOrigin::Clockwise ? 1 : -1;
    std::vector<Vec2> points{rect.Center()};
    for (int step = 0; step <= Truncate(std::ceil(fill.amount * STEPS_IN_A_TURN)); ++step) {
        // The last step stops at the exact amount: 0.3 takes 20 steps, and the last is 0.3 rather
        // than 20 / 64.
        const float turns = std::min(static_cast<float>(step) / STEPS_IN_A_TURN, fill.amount);
        points.push_back(OutlinePoint(rect, radius, sense * turns));
    }
    return points;
}

}  // namespace

Rect Fill::PartOf(const Rect& rect) const {
    const Vec2 size = rect.Size() * Clamp01(amount);
    switch (origin) {
        case FillOrigin::Left: return {rect.x, rect.y, size.x, rect.height};
        case FillOrigin::Right: return {rect.Max().x - size.x, rect.y, size.x, rect.height};
        case FillOrigin::Bottom: return {rect.x, rect.y, rect.width, size.y};
        case FillOrigin::Top: return {rect.x, rect.Max().y - size.y, rect.width, size.y};
        default: return rect;
    }
}

void Fill::Draw(Batch2D& batch, const Rect& rect, float radius, const Paint& paint, const TextureRegion& region) const {
    std::vector<Vertex2D> vertices;
    for (const Vec2 point : Outline(*this, rect, radius)) {
        const Vec2 uv = (point - rect.Min()) / rect.Size();
        const Color color = Lerp(paint.color, paint.endColor.value_or(paint.color), paint.horizontal ? uv.x : 1 - uv.y);
        vertices.push_back({point, uv, color});
    }
    std::vector<int> indices;
    // Four points give (0, 1, 2) and (0, 2, 3).
    for (int last = 2; last < CountOf(vertices); ++last) indices.insert(indices.end(), {0, last - 1, last});
    batch.DrawTriangles(vertices, indices, region, paint.greyscale);
}

}  // namespace Engine
