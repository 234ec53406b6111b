#pragma once

#include <optional>

#include "engine/tween/Tween.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Infrastructure {

struct AudioEventArgs;
struct AudioTrackEntry;

namespace AudioSourceExt {

/// Starts a track, whose loaded clip must be given. With a fade-in the source starts silent, and the result is that
/// fade, still paused. `volume` and `pitch` multiply the track's own.
Engine::Tween Play(Engine::AudioSource& source, const AudioTrackEntry& track, const Engine::AudioClip* clip,
                   std::optional<float> fadeIn = {}, std::optional<float> volume = {}, std::optional<float> pitch = {});
Engine::Tween Play(Engine::AudioSource& source, const AudioTrackEntry& track, const Engine::AudioClip* clip,
                   const AudioEventArgs& args);

}  // namespace AudioSourceExt
}  // namespace Infrastructure
