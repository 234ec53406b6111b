#pragma once

#include <optional>

#include "runtime/core/Math.h"

namespace Engine {
class AudioListener;
class RectTransform;
}  // namespace Engine

/// Where a point of the screen is heard from: on a square around the listener, `distance` wide and facing the way it
/// faces. With no listener that square lies at the origin.
namespace Infrastructure::SpatialPosition {

inline constexpr float DEFAULT_DISTANCE = 10;

[[nodiscard]] Vec3 Of(Vec2 screenPoint, const Engine::AudioListener* listener, std::optional<float> distance = {});
/// Goes by its lower anchor alone, as a share of the screen.
[[nodiscard]] Vec3 Of(const Engine::RectTransform& rect, const Engine::AudioListener* listener,
                      std::optional<float> distance = {});

}  // namespace Infrastructure::SpatialPosition
