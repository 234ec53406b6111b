/*
 * Fades one pooled source in or out and then leaves it playing, paused, stopped or given back.
 * `Update` drives the fade from elapsed time, and `SetNewState` can turn it around midway.
 */
#include "infrastructure/audio/legacy/SoundTransition.h"

#include <algorithm>

#include "generic/pools/TemplatePoolExt.h"
#include "infrastructure/audio/legacy/SoundChannel.h"

namespace Infrastructure {
namespace {

using enum SoundTransitionState;

const SoundChannel& ChannelOf(const SoundInstanceData& sound) {
    return sound.isMusic ? SoundChannel::Music() : SoundChannel::Sound();
}

}  // namespace

void SoundInstanceData::RestoreInstance() {
    if (IsExist()) Generic::TemplatePoolExt::RetrieveInstance(*sourceTemplate, instance);
}

void SoundInstanceData::UpdateInstanceVolume(float fade) const {
    // For example, a volume of 0.5 on a channel at 0.8 with a fade of 0.25 gives 0.1.
    if (instance) instance->SetVolume(volume * ChannelOf(*this).Volume() * fade);
}

void SoundInstanceData::UpdateInstanceMute() const {
    if (instance) instance->mute = ChannelOf(*this).Mute();
}

void SoundTransition::SetNewState(SoundTransitionState state) {
    _currentDuration = std::min(_currentDuration, _maxDuration);
    // Mirrors the elapsed time when the direction changes, so the volume does not jump. At 0.5 of
    // 2 seconds a fade-in is at 0.25; turned around, it goes on from 1.5, and 1 - 0.75 is 0.25
    // again. The clamp above keeps this from going negative, as `Update` can overshoot.
    if ((_state == Enabling) != (state == Enabling)) _currentDuration = _maxDuration - _currentDuration;
    _state = state;
    _isTransitionEnded = false;
    if (state == Enabling && IsExist()) _sound.instance->UnPause();
}

void SoundTransition::Update(float deltaTime) {
    if (!IsRunning()) return;
    Engine::AudioSource& source = *_sound.instance;
    // It loops only to get going: a music plays once per turn.
    if (source.Time() != 0) source.loop = false;

    const float progress = source.IsPlaying() && _maxDuration > 0 ? std::min(_currentDuration / _maxDuration, 1.f) : 1;
    _sound.UpdateInstanceVolume(_state == Enabling ? progress : 1 - progress);
    _sound.UpdateInstanceMute();
    if (progress >= 1) End();
    _currentDuration += deltaTime;
}

void SoundTransition::End() {
    _isTransitionEnded = true;
    if (_state == Pausing) _sound.instance->Pause();
    if (_state == Disabling || _state == Interrupting) _sound.instance->Stop();
    // Comes after the stop, so that the pool gets back a silent source.
    if (_state == Interrupting) _sound.RestoreInstance();
}

}  // namespace Infrastructure
