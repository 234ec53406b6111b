/*
 * Finds the world axes of something flat, from its object or from the camera.
 */
#include "engine/render/effects/Facing.h"

#include "engine/render/scene/Viewpoint.h"

namespace Engine {

FlatAxes FlatAxes::Of(Facing facing, const Mat4& localToWorld, const Viewpoint& viewpoint) {
    // The matrix columns are the object's axes, with its scale as their lengths; a camera's axes
    // take over just those lengths.
    if (facing != Facing::Camera) return {localToWorld[0], localToWorld[facing == Facing::Up ? 2 : 1]};
    return {viewpoint.Right() * glm::length(localToWorld[0]), viewpoint.Up() * glm::length(localToWorld[1])};
}

}  // namespace Engine
