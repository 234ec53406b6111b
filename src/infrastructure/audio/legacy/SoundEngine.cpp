/*
 * Forwards volume and mute to the sound channel and turns every request to play into a logged
 * refusal. `Initialize` needs a registered `SoundSettingsConfig`, whose default volume it reads.
 */
#include "infrastructure/audio/legacy/SoundEngine.h"

#include "infrastructure/audio/legacy/MusicEngine.h"
#include "infrastructure/audio/legacy/SoundChannel.h"
#include "infrastructure/audio/legacy/SoundSettingsConfig.h"
#include "runtime/core/Log.h"

namespace Infrastructure::SoundEngine {
namespace {

int Refuse() {
    Log::Error("LEGACY");
    return NO_SOUND;
}

}  // namespace

void Initialize() {
    SoundChannel::Sound().Load(SoundSettingsConfig::Instance().defaultSoundVolume);
}

float SoundVolume() {
    return SoundChannel::Sound().Volume();
}

void SetVolume(float volume) {
    SoundChannel::Sound().SetVolume(volume);
    // A playlist entry that is not marked as music follows this channel, so the music engine must
    // refresh after the channel has changed.
    MusicEngine::RefreshVolume();
}

bool SoundMute() {
    return SoundChannel::Sound().Mute();
}

void SetMute(bool mute) {
    SoundChannel::Sound().SetMute(mute);
    MusicEngine::RefreshVolume();
}

void PlayOneShot(const Request&) {
    Refuse();
}

int PlayManageable(const Request&, bool) {
    return Refuse();
}

int CreateManageable(const Request&, bool) {
    return Refuse();
}

}  // namespace Infrastructure::SoundEngine
