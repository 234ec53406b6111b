/*
 * A source keeps the settings and the play state, while its playhead keeps the position, the delay
 * and the voice. `PlayDelayed` starts the playhead and adds the source to the audio system, which
 * from then on calls `Advance` each frame and, while there is an output, `MixFor`. Volume and
 * pitch are just stored by their setters and reach the voice with the next mix. Moving the
 * playhead, as `Stop` and `SetTimeSamples` do, drops the voice at once.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Playhead.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ValueTween.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Static.h"

namespace Engine {

AudioSource::AudioSource() : _playhead(std::make_unique<Internal::Playhead>()) {}

AudioSource::~AudioSource() = default;

void AudioSource::OnAfterDeserialize() {
    // Deserializing fills the fields without the setters, so the stored values are sent through
    // them here to be clamped.
    SetVolume(_volume);
    SetPitch(_pitch);
    if (!_mixer) return;
    const auto groups = _mixer->FindMatchingGroups(_mixerGroup);
    if (groups.empty()) throw KeyNotFoundException("The mixer has no group [ " + _mixerGroup + " ].");
    _outputGroup = groups.front();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::SetClip(const AudioClip* clip) {
    // Setting the same clip again leaves it playing. For another one the position has to go, since
    // it counts samples of the old clip.
    if (std::exchange(_clip, clip) != clip) Stop();
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
    // `std::clamp` would let NaN through, so it is turned into 0, which holds the clip.
    _pitch = std::isnan(pitch) ? 0 : std::clamp(pitch, -MAX_PITCH, MAX_PITCH);
}

float AudioSource::Time() const {
    return _clip ? static_cast<float>(_playhead->Position() / _clip->SampleRate()) : 0;
}

void AudioSource::SetTime(float seconds) {
    if (_clip) SetTimeSamples(Saturate(double{seconds} * _clip->SampleRate()));
}

int AudioSource::TimeSamples() const {
    return Saturate(_playhead->Position());
}

void AudioSource::SetTimeSamples(int sample) {
    if (_clip) _playhead->MoveTo(std::clamp(sample, 0, _clip->SampleCount() - 1));
}

void AudioSource::PlayDelayed(float seconds) {
    if (!_clip || !IsActiveAndEnabled()) return;
    if (IsPlaying()) Stop();
    // Played backwards from 0, the clip would run off its start at the first step. One of 1000
    // samples begins at 999 instead.
    if (_pitch < 0 && TimeSamples() == 0) SetTimeSamples(_clip->SampleCount() - 1);
    _playhead->Start(seconds);
    _state = State::Playing;
    Static<Internal::AudioSystem>().Add(*this);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // Dropping the voice takes over the position it had reached, so that `UnPause` goes on from
    // there.
    _playhead->DropVoice();
    _state = State::Paused;
}

void AudioSource::UnPause() {
    // A delay is resumed too: paused with 1.5 seconds still to wait, it waits those 1.5 seconds.
    if (_state == State::Paused) PlayDelayed(_playhead->Delay());
}

void AudioSource::Stop() {
    _playhead->MoveTo(0);
    _state = State::Stopped;
}

Tween AudioSource::FadeVolume(float volume, float duration) {
    return TweenProperty(*this, &AudioSource::Volume, &AudioSource::SetVolume, volume, duration)
        .SetEase(Ease::Linear)
        .Pause();
}

void AudioSource::Advance(float deltaTime) {
    // The system may still list a source that was paused or stopped since the last frame, hence
    // the test.
    if (IsPlaying() && !_playhead->Advance(*_clip, deltaTime, _pitch, loop)) Stop();
}

Internal::VoiceMix AudioSource::MixFor(const AudioListener* listener) const {
    Internal::VoiceMix mix{.gain = mute ? 0 : _volume, .pan = stereoPan, .pitch = _pitch, .loop = loop};
    if (_outputGroup) mix.gain *= _outputGroup->Gain();
    if (spatialBlend <= 0) return mix;

    Vec3 offset = GetTransform().Position();
    // Without a listener the offset stays the position itself, as if one stood unturned at the
    // origin.
    if (listener) {
        const Transform& ears = listener->GetTransform();
        offset = ears.InverseTransformDirection(offset - ears.Position());
    }
    const float distance = glm::length(offset);
    // At a blend of 0.5, a rolloff of 0.2 leaves a factor of 0.6, halfway between 1 and 0.2.
    mix.gain *= Lerp(1.f, Clamp01(RolloffAt(distance)), spatialBlend);
    mix.pan = Lerp(stereoPan, distance > 0 ? offset.x / distance : 0, spatialBlend);
    return mix;
}

float AudioSource::RolloffAt(float distance) const {
    if (rolloffMode == AudioRolloffMode::Custom)
        return customRolloffCurve.Evaluate(InverseLerp(0, maxDistance, distance));
    if (distance <= minDistance) return 1;
    // With a minimum of 1 and a maximum of 500, a distance of 4 gives 0.25, and all beyond 500
    // gives 0.002.
    if (rolloffMode == AudioRolloffMode::Logarithmic) return minDistance / std::min(distance, maxDistance);
    // The bounds are swapped so that it falls from 1 to 0: between 1 and 5, a distance of 2 gives
    // 0.75.
    return InverseLerp(maxDistance, minDistance, distance);
}

}  // namespace Engine
