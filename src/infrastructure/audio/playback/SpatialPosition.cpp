/*
 * Turns a point of the screen into an offset from its centre, scales it by the distance and lays
 * it out around the listener.
 */
#include "infrastructure/audio/playback/SpatialPosition.h"

#include "engine/audio/AudioListener.h"
#include "engine/platform/Screen.h"
#include "engine/ui/core/RectTransform.h"

using namespace Engine;

namespace Infrastructure::SpatialPosition {

Vec3 Of(Vec2 screenPoint, const AudioListener* listener, std::optional<float> distance) {
    // The screen is never less than a pixel across.
    const Vec2 fromCentre = screenPoint / Vec2(Screen::Size()) - 0.5f;
    const Vec3 offset(distance.value_or(DEFAULT_DISTANCE) * fromCentre, 0);
    if (!listener) return offset;
    return listener->GetTransform().Position() + listener->GetTransform().TransformDirection(offset);
}

Vec3 Of(const RectTransform& rect, const AudioListener* listener, std::optional<float> distance) {
    return Of(rect.AnchorMin() * Vec2(Screen::Size()), listener, distance);
}

}  // namespace Infrastructure::SpatialPosition
