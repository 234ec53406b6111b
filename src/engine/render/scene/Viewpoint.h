#pragma once

#include <array>

#include "runtime/core/Math.h"

namespace Engine {

/// Where a camera stands and what it can see, for one picture.
class Viewpoint {
public:
    Viewpoint() = default;
    Viewpoint(Vec3 position, Quat rotation, const Mat4& projection, IVec2 targetSize);

    [[nodiscard]] Vec3 Position() const { return _position; }
    [[nodiscard]] Vec3 Right() const { return _axes[0]; }
    [[nodiscard]] Vec3 Up() const { return _axes[1]; }
    [[nodiscard]] Vec3 Forward() const { return _axes[2]; }
    [[nodiscard]] const Mat4& ViewProjection() const { return _viewProjection; }
    [[nodiscard]] IVec2 TargetSize() const { return _targetSize; }

    /// How far ahead a point lies; negative behind the camera.
    [[nodiscard]] float DepthOf(Vec3 point) const { return glm::dot(point - _position, Forward()); }
    /// Whether any of a sphere may be in sight.
    [[nodiscard]] bool Sees(Vec3 centre, float radius) const;
    /// The unit vector that looks square to `direction` from here, at a point; zero where that is seen end on.
    [[nodiscard]] Vec3 Across(Vec3 point, Vec3 direction) const;
    /// The length in the world that one pixel covers at a point.
    [[nodiscard]] float PixelSizeAt(Vec3 point) const;

private:
    Vec3 _position;
    glm::mat3 _axes;
    Mat4 _viewProjection;
    std::array<Vec4, 6> _planes;  // normals point inwards
    IVec2 _targetSize;
    float _unitPixelSize = 0;
    bool _isOrthographic = false;
};

}  // namespace Engine
