#pragma once

#include <span>

#include "infrastructure/audio/records/MusicData.h"

namespace Engine {
class AudioSource;
}

/// The older way to play music: a playlist that cross-fades from each music to the next, past the mixer. It plays only
/// what a `MusicHelper` gives it. Where no template is given, that of the `SoundSettingsConfig` is used.
namespace Infrastructure::MusicEngine {

inline constexpr const char* MUSIC_VOLUME_KEY = "MusicEngine.MusicVolume";
inline constexpr const char* MUSIC_MUTE_KEY = "MusicEngine.MusicMute";

/// Reads the stored volume, and starts the updates.
void Initialize();
void DeInitialize();

[[nodiscard]] float MusicVolume();
void SetVolume(float volume);
[[nodiscard]] bool MusicMute();
void SetMute(bool mute);
/// Brings a change of either engine's volume or mute flag to the music that is playing.
void RefreshVolume();

[[nodiscard]] bool Paused();
void Pause();
void Resume();

void SetMusic(std::span<const MusicData> musics, bool removeOld, bool shuffle);
/// `isMusic` false makes it follow the `SoundEngine`'s volume. A clip that is there already is not added again.
void AddMusic(ClipIndex clip, bool isMusic = true, float volume = 1, Engine::AudioSource* sourceTemplate = nullptr);
void AddMusic(const ClipReference& clip, bool isMusic = true, float volume = 1,
              Engine::AudioSource* sourceTemplate = nullptr);

void RemoveMusic(ClipIndex clip, Engine::AudioSource* sourceTemplate = nullptr);
void RemoveMusic(const ClipReference& clip, Engine::AudioSource* sourceTemplate = nullptr);
void RemoveMusic(std::span<const ClipReference> clips, Engine::AudioSource* sourceTemplate = nullptr);
void RemoveAllMusic();

}  // namespace Infrastructure::MusicEngine
