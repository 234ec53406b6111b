/*
 * Finds where a sound should be placed for something on the screen, using the listener that
 * `AudioManager` has at the moment of the call. Each overload therefore throws while no audio
 * service is installed. A pointer event is reduced to its screen position, while a rectangle is
 * handed on whole.
 */
#pragma once

#include "engine/ui/core/PointerEvents.h"
#include "infrastructure/audio/playback/SpatialPosition.h"
#include "infrastructure/audio/service/AudioManager.h"

/// `SpatialPosition`, for the game's listener.
namespace Infrastructure::AudioExt {

[[nodiscard]] inline Vec3 GetAudioSpatialPosition(Vec2 screenPoint, std::optional<float> distance = {}) {
    return SpatialPosition::Of(screenPoint, AudioManager::GetListener(), distance);
}

[[nodiscard]] inline Vec3 GetAudioSpatialPosition(const Engine::PointerEventData& event,
                                                  std::optional<float> distance = {}) {
    return GetAudioSpatialPosition(event.position, distance);
}

[[nodiscard]] inline Vec3 GetAudioSpatialPosition(const Engine::RectTransform& rect,
                                                  std::optional<float> distance = {}) {
    return SpatialPosition::Of(rect, AudioManager::GetListener(), distance);
}

}  // namespace Infrastructure::AudioExt
