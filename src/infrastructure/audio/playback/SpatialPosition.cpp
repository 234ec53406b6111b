#include "infrastructure/audio/playback/SpatialPosition.h"

#include "engine/audio/AudioListener.h"
#include "engine/platform/Screen.h"
#include "engine/ui/core/RectTransform.h"

using namespace Engine;

namespace Infrastructure::SpatialPosition {

Vec3 Of(Vec2 screenPoint, const AudioListener* listener, std::optional<float> distance) {
    // A screen of no size, as while a window is minimized, has only its centre.
    const Vec2 screen(Screen::Size());
    const Vec2 fromCentre(screen.x > 0 ? screenPoint.x / screen.x - 0.5f : 0,
                          screen.y > 0 ? screenPoint.y / screen.y - 0.5f : 0);
    const Vec3 offset(distance.value_or(DEFAULT_DISTANCE) * fromCentre, 0);
    if (!listener) return offset;
    return listener->GetTransform().Position() + listener->GetTransform().TransformDirection(offset);
}

Vec3 Of(const RectTransform& rect, const AudioListener* listener, std::optional<float> distance) {
    return Of(rect.AnchorMin() * Vec2(Screen::Size()), listener, distance);
}

}  // namespace Infrastructure::SpatialPosition
