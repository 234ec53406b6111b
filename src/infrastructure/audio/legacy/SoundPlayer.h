#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Transform.h"
#include "generic/events/TimeEvent.h"
#include "infrastructure/audio/legacy/SoundEngine.h"

/// The authored forms of the older sounds. They all end in the retired calls of the `SoundEngine`.
namespace Infrastructure {

struct OneShotSoundPlayer {
    bool isMusicVolume = false;
    float volume = 1;
    /// One of the sounds, not all.
    bool randomSound = false;
    std::vector<ClipReference> sounds;

    void Play(std::optional<Vec3> position = {}) const;

    REFLECT(OneShotSoundPlayer, (), isMusicVolume, volume, randomSound, sounds)
};

/// One sound of a `SoundPlayer`. A delayed play is dropped when it is destroyed.
class SoundData : public Guarded {
public:
    /// In seconds.
    float delay = 0;
    bool playOneShot = true;
    bool looped = true;
    bool isMusicVolume = false;
    float volume = 1;
    ClipReference sound;

    void Play(std::optional<Vec3> position);
    /// Only for a sound that the engine manages.
    void Interrupt(bool immediately);
    void UpdatePosition(Vec3 position);

private:
    [[nodiscard]] bool HasSound() const { return _soundId != SoundEngine::NO_SOUND; }
    [[nodiscard]] SoundEngine::Request MakeRequest() const { return {sound, isMusicVolume, volume, _position}; }
    void PlayNow();

    Generic::TimeEvent _timeEvent;
    std::optional<Vec3> _position;
    int _soundId = SoundEngine::NO_SOUND;

    REFLECT(SoundData, (), delay, playOneShot, looped, isMusicVolume, volume, sound)
};

class SoundPlayer {
public:
    /// One of `onPlay`, not all.
    bool randomOnPlaySound = false;
    std::vector<SoundData> onPlay;
    std::vector<OneShotSoundPlayer> onStop;

    /// The sounds follow the transform, if there is one.
    void Play(Engine::Transform* transform);
    /// Interrupts them, and plays `onStop`.
    void Stop(bool immediately);
    void Interrupt(bool immediately);
    void UpdatePosition();

private:
    [[nodiscard]] std::optional<Vec3> Position() const;

    Engine::Handle<Engine::Transform> _transform;

    REFLECT(SoundPlayer, (), randomOnPlaySound, onPlay, onStop)
};

}  // namespace Infrastructure
