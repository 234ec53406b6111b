/*
 * Keeps the list of enabled cameras, and turns a camera's settings into the view and projection
 * used for drawing and for placing points. `OnEnable` and `OnDisable` maintain the shared list
 * that `All` and `Main` read. The point conversions use a viewpoint of the camera's own pixel
 * size, so their aspect is that of its target.
 */
#include "engine/render/scene/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/scene/FrameRenderer.h"
#include "runtime/core/Static.h"

namespace Engine {

const std::vector<Camera*>& Camera::All() {
    return Static<std::vector<Camera*>>();
}

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(All(), &Camera::isMain);
    return found == All().end() ? nullptr : *found;
}

IVec2 Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

Viewpoint Camera::ViewpointFor(IVec2 targetSize) const {
    // Cast before dividing: 1920 by 1080 gives about 1.78, where whole numbers would give 1.
    const float aspect = static_cast<float>(targetSize.x) / static_cast<float>(targetSize.y);
    return {GetTransform().Position(), GetTransform().Rotation(), Projection(aspect), targetSize};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Viewpoint viewpoint = ViewpointFor(PixelSize());
    const Vec4 clip = viewpoint.ViewProjection() * Vec4(point, 1);
    // A point level with a perspective camera has no place in the picture.
    const Vec2 centred = clip.w != 0 ? Vec2(clip) / clip.w : Vec2();
    // Moves the range -1 to 1 onto 0 to 1, so a point straight ahead lands at 0.5.
    return {centred / 2.f + 0.5f, viewpoint.DepthOf(point)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    // The factor 1 keeps z as the distance: 0.5 across 1920 pixels gives x = 960.
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

void Camera::Render() {
    FrameRenderer::RenderToTexture(*this);
}

void Camera::OnEnable() {
    Static<std::vector<Camera*>>().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Static<std::vector<Camera*>>(), this);
}

Mat4 Camera::Projection(float aspect) const {
    // `LH` puts +z ahead, and `NO` maps depth to -1 to 1, as GL expects.
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
    // Size 5 at aspect 2 gives half extents of 10 and 5, a view 20 wide and 10 high.
    const Vec2 extent = Vec2(aspect, 1) * orthographicSize;
    return glm::orthoLH_NO(-extent.x, extent.x, -extent.y, extent.y, nearClipPlane, farClipPlane);
}

}  // namespace Engine
