#pragma once

#include <memory>
#include <string>

#include "engine/scene/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {

class AudioClip;
class AudioListener;
class AudioMixer;
class AudioMixerGroup;

namespace Internal {
class AudioSystem;
class Playhead;
struct VoiceMix;
}  // namespace Internal

/// How a sound fades between its minimum and maximum distance.
enum class AudioRolloffMode {
    /// The minimum distance over the distance; beyond the maximum it fades no further.
    Logarithmic,
    Linear,
    /// By a curve over the distance as a fraction of the maximum.
    Custom,
};
REFLECT_ENUM(AudioRolloffMode, Logarithmic, Linear, Custom)

/// Plays one clip at a time, in real time whatever the time scale. Changes are heard from the end of the frame.
/// It behaves the same when it is not heard, for want of a sound device or of a free voice. Disabling it stops it.
class AudioSource final : public Component {
public:
    static constexpr float MAX_PITCH = 3;

    bool playOnEnable = false;
    /// Cleared in mid-clip, the clip plays to its end.
    bool loop = false;
    bool mute = false;
    /// When voices run short, lower numbers keep theirs.
    int priority = 128;
    /// From -1, left, to 1.
    float stereoPan = 0;

    /// From 0, flat, to 1, where distance and direction from the listener count in full.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    AnimationCurve customRolloffCurve;

    // Kept for whoever sets them; our mixer has no such effects.
    float dopplerLevel = 1;
    float spread = 0;
    float reverbZoneMix = 1;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;

    AudioSource();
    ~AudioSource() override;

    [[nodiscard]] const AudioClip* Clip() const { return _clip; }
    /// Another clip stops it. One that was made in code must outlive its use here.
    void SetClip(const AudioClip* clip);

    /// Null for none: the sound then goes straight out.
    [[nodiscard]] const AudioMixerGroup* OutputGroup() const { return _outputGroup; }
    /// Not inherited by copies, which take the group that content names with "mixer" and "mixerGroup".
    void SetOutputGroup(const AudioMixerGroup* group) { _outputGroup = group; }

    [[nodiscard]] float Volume() const { return _volume; }
    /// Clamped to 0…1.
    void SetVolume(float volume);
    [[nodiscard]] float Pitch() const { return _pitch; }
    /// The speed, clamped to -3…3: a negative one plays backwards, and 0 holds.
    void SetPitch(float pitch);

    /// Seconds into the clip, as of the last frame.
    [[nodiscard]] float Time() const;
    void SetTime(float seconds);
    [[nodiscard]] int TimeSamples() const;
    void SetTimeSamples(int sample);

    /// True from `Play` on, through a delay, until it is paused, stopped or has ended.
    [[nodiscard]] bool IsPlaying() const { return _state == State::Playing; }

    /// Starts where it stands, or over again if it is playing. Does nothing without a clip or while it is disabled.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Pause();
    void UnPause();
    /// Rewinds too.
    void Stop();

    /// A linear fade, made paused: play it, or place it in a sequence.
    [[nodiscard]] Tween FadeVolume(float volume, float duration);

    void OnAfterDeserialize();

private:
    friend class Internal::AudioSystem;

    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Advance(float deltaTime);
    [[nodiscard]] Internal::VoiceMix MixFor(const AudioListener* listener) const;
    [[nodiscard]] float RolloffAt(float distance) const;

    const AudioClip* _clip = nullptr;
    const AudioMixer* _mixer = nullptr;
    std::string _mixerGroup;
    float _volume = 1;
    float _pitch = 1;

    const AudioMixerGroup* _outputGroup = nullptr;
    State _state = State::Stopped;
    std::unique_ptr<Internal::Playhead> _playhead;

    REFLECT(AudioSource, (Component), _clip, _mixer, _mixerGroup, _volume, _pitch, playOnEnable, loop, mute, priority,
            stereoPan, spatialBlend, minDistance, maxDistance, rolloffMode, customRolloffCurve, dopplerLevel, spread,
            reverbZoneMix, bypassEffects, bypassListenerEffects, bypassReverbZones)
};

}  // namespace Engine
