/*
 * Computes a rounded rectangle as four quarter arcs of `cornerSegments` + 1 points; the straight
 * sides are the gaps between them.
 */
#include "engine/render/draw2d/RoundedOutline.h"

namespace Engine {

RoundedOutline::RoundedOutline(const Rect& rect, float radius, int cornerSegments)
    : _centre(rect.Center()),
      _extent(glm::abs(rect.Size()) / 2.f),
      _radius(radius > 0 ? std::min({radius, _extent.x, _extent.y}) : 0),
      _segments(cornerSegments) {}

// Needs at least one segment. With 4, index 7 is halfway along corner 1, at (1 + 1 + 0.5) * 90 =
// 225 degrees, the lower left.
Vec2 RoundedOutline::Point(int index, float inset) const {
    static constexpr Vec2 CORNERS[] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
    const int corner = index / (_segments + 1);
    const float alongCorner = static_cast<float>(index % (_segments + 1)) / static_cast<float>(_segments);
    const float angle = (static_cast<float>(corner + 1) + alongCorner) * std::numbers::pi_v<float> / 2;

    inset = std::min({inset, _extent.x, _extent.y});
    // An inset beyond the radius leaves a square corner.
    const float radius = std::max(_radius - inset, 0.f);
    return _centre + CORNERS[corner] * (_extent - inset - radius) + Vec2(std::cos(angle), std::sin(angle)) * radius;
}

}  // namespace Engine
