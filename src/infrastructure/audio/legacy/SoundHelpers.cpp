/*
 * Turns component events into calls on the older engines: event masks drive the music, enabling
 * and disabling drive a sound player, and a slider drives a volume.
 */
#include "infrastructure/audio/legacy/SoundHelpers.h"

#include "infrastructure/audio/legacy/MusicEngine.h"

namespace Infrastructure {

void MusicHelper::Run(Corvantis::EnumMask<MusicEvent> events) const {
    if (events.Has(MusicEvent::AddMusic)) MusicEngine::SetMusic(musicPlayers, removeOldMusic, shuffle);
    if (events.Has(MusicEvent::PauseMusic)) MusicEngine::Pause();
    if (events.Has(MusicEvent::ResumeMusic)) MusicEngine::Resume();
}

void SoundHelper::OnEnable() {
    if (playOnEnable) Play();
}

void VolumeSetting::Awake() {
    _sliderMoved = volumeSlider->ValueChanged.Subscribe([this](float volume) {
        (volumeType == VolumeType::Music ? MusicEngine::SetVolume : SoundEngine::SetVolume)(volume);
    });
}

void VolumeSetting::OnEnable() {
    const bool isMusic = volumeType == VolumeType::Music;
    // Setting the slider silently keeps the handler from `Awake` from storing again the value that
    // was just read.
    volumeSlider->SetValueWithoutNotify(isMusic ? MusicEngine::MusicVolume() : SoundEngine::SoundVolume());
}

}  // namespace Infrastructure
