/*
 * Keeps one channel for music and one for sounds in a shared static, each bound to its own pair of
 * preference keys. Setters write to memory and to the preferences at once, while readers see only
 * memory, so stored values count only after `Load`.
 */
#include "infrastructure/audio/legacy/SoundChannel.h"

#include "engine/platform/Preferences.h"
#include "infrastructure/audio/legacy/MusicEngine.h"
#include "infrastructure/audio/legacy/SoundEngine.h"
#include "runtime/core/Static.h"

using namespace Engine;

namespace Infrastructure {
namespace {

struct Channels {
    SoundChannel music{MusicEngine::MUSIC_VOLUME_KEY, MusicEngine::MUSIC_MUTE_KEY};
    SoundChannel sound{SoundEngine::SOUND_VOLUME_KEY, SoundEngine::SOUND_MUTE_KEY};
};

}  // namespace

SoundChannel& SoundChannel::Music() {
    return Static<Channels>().music;
}

SoundChannel& SoundChannel::Sound() {
    return Static<Channels>().sound;
}

void SoundChannel::SetVolume(float volume) {
    _volume = volume;
    Preferences::SetFloat(_volumeKey, volume);
}

void SoundChannel::SetMute(bool mute) {
    _mute = mute;
    Preferences::SetInt(_muteKey, mute ? 1 : 0);
}

void SoundChannel::Load(float defaultVolume) {
    _volume = Preferences::GetFloat(_volumeKey, defaultVolume);
    // Only a stored 1 mutes, which is what `SetMute(true)` writes.
    _mute = Preferences::GetInt(_muteKey) == 1;
}

}  // namespace Infrastructure
