/*
 * Derives all that culling and sizing need from a camera's pose and projection once, in the
 * constructor; the queries then only read it.
 */
#include "engine/render/scene/Viewpoint.h"

namespace Engine {

// The transposed axes undo the rotation, so _axes must stay declared before _viewProjection.
Viewpoint::Viewpoint(Vec3 position, Quat rotation, const Mat4& projection, IVec2 targetSize)
    : _position(position),
      _axes(glm::mat3_cast(rotation)),
      _viewProjection(projection * Mat4(glm::transpose(_axes)) * glm::translate(Mat4(1), -position)),
      _targetSize(targetSize),
      _unitPixelSize(2 / (projection[1][1] * static_cast<float>(targetSize.y))),
      _isOrthographic(projection[3][3] != 0) {
    const Mat4 rows = glm::transpose(_viewProjection);
    for (int side = 0; side < 6; ++side) {
        // Inside means -w <= x <= w, and likewise for y and z, which gives two planes per row.
        // Scaling to a unit normal makes the dot product in Sees a distance comparable with a
        // radius.
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 == 0 ? 1.f : -1.f);
        _planes[side] = plane / glm::length(Vec3(plane));
    }
}

bool Viewpoint::Sees(Vec3 centre, float radius) const {
    const Vec4 point(centre, 1);
    return std::ranges::all_of(_planes, [&](const Vec4& plane) { return glm::dot(plane, point) >= -radius; });
}

Vec3 Viewpoint::Across(Vec3 point, Vec3 direction) const {
    const Vec3 across = glm::cross(_isOrthographic ? Forward() : point - _position, direction);
    const float length = glm::length(across);
    return length > 0 ? across / length : Vec3();
}

float Viewpoint::PixelSizeAt(Vec3 point) const {
    // In perspective w is the depth: a 90 degree view 1000 pixels high gives 0.002 per unit, so
    // 0.02 at depth 10. In an orthographic view w is 1 everywhere.
    return _unitPixelSize * std::abs((_viewProjection * Vec4(point, 1)).w);
}

}  // namespace Engine
