#pragma once

#include "engine/audio/AudioSource.h"

namespace Infrastructure {

/// A pooled source of the older engines, with what decides its volume.
struct SoundInstanceData {
    Engine::Handle<Engine::AudioSource> sourceTemplate;
    Engine::Handle<Engine::AudioSource> instance;
    /// Whether it follows the music's volume and mute flag, or the sounds'.
    bool isMusic = false;
    float volume = 1;

    [[nodiscard]] bool IsExist() const { return sourceTemplate && instance; }

    /// Gives the instance back to its pool. Copies of this record do not notice.
    void RestoreInstance();
    void UpdateInstanceVolume(float fade = 1) const;
    void UpdateInstanceMute() const;
};

enum class SoundTransitionState {
    /// Fades in. The others fade out, and then:
    Enabling,
    /// stop;
    Disabling,
    /// stop, and give the instance back;
    Interrupting,
    /// pause.
    Pausing,
};

/// A fade of one sound. A default one does not exist, and does nothing.
class SoundTransition {
public:
    SoundTransition() = default;
    SoundTransition(const SoundInstanceData& sound, float maxDuration, SoundTransitionState state)
        : _sound(sound), _maxDuration(maxDuration), _state(state) {}

    [[nodiscard]] bool IsExist() const { return _sound.IsExist(); }
    [[nodiscard]] bool IsTransitionEnded() const { return _isTransitionEnded; }
    [[nodiscard]] bool IsRunning() const { return IsExist() && !_isTransitionEnded; }
    /// Whether it exists and is in that state, ended or not.
    [[nodiscard]] bool Is(SoundTransitionState state) const { return IsExist() && _state == state; }

    /// Goes on from the volume that it has reached, even if it had ended. Fading in un-pauses the sound.
    void SetNewState(SoundTransitionState state);
    /// Once a frame. A sound that is not playing ends it at once.
    void Update(float deltaTime);

private:
    void End();

    SoundInstanceData _sound;
    float _currentDuration = 0;
    float _maxDuration = 0;
    SoundTransitionState _state = SoundTransitionState::Enabling;
    bool _isTransitionEnded = false;
};

}  // namespace Infrastructure
