#pragma once

#include <optional>

#include "infrastructure/audio/records/MusicData.h"
#include "runtime/core/Math.h"

namespace Engine {
class AudioSource;
}

/// What is left of the older way to play sounds: its volume, which a music can follow. Use audio events instead.
namespace Infrastructure::SoundEngine {

inline constexpr const char* SOUND_VOLUME_KEY = "SoundEngine.SoundVolume";
inline constexpr const char* SOUND_MUTE_KEY = "SoundEngine.SoundMute";
inline constexpr int NO_SOUND = -1;

/// Reads the stored volume.
void Initialize();

[[nodiscard]] float SoundVolume();
void SetVolume(float volume);
[[nodiscard]] bool SoundMute();
void SetMute(bool mute);

struct Request {
    ClipReference clip;
    bool isMusic = false;
    float volume = 1;
    std::optional<Vec3> position;
    Engine::AudioSource* sourceTemplate = nullptr;
};

// Retired: each logs the error "LEGACY", so that content which still asks for them is found, and gives `NO_SOUND`.
void PlayOneShot(const Request& request);
int PlayManageable(const Request& request, bool looped);
int CreateManageable(const Request& request, bool looped);

// With no id ever handed out, these find no sound.
inline void ManualPlayManageable(int /*id*/) {}
inline void UpdatePosition(int /*id*/, Vec3 /*position*/) {}
inline void Interrupt(int /*id*/, bool /*immediately*/, std::optional<float> /*duration*/ = {}) {}

}  // namespace Infrastructure::SoundEngine
