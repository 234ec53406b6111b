#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/scene/Transform.h"
#include "infrastructure/audio/events/AudioEventEntry.h"

namespace Infrastructure {

/// What each source of a sound is given before it plays. The defaults are those of a flat sound.
struct AudioSourceSettings {
    const Engine::AudioMixerGroup* mixerGroup = nullptr;
    bool loop = false;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    int priority = 0;
    float stereoPan = 0;
    float reverbZoneMix = 1;
    float minDistance = 0;
    float maxDistance = 500;
    float spatialBlend = 0;
    float dopplerLevel = AudioSpatialEntry::DEFAULT_DOPPLER_LEVEL;
    int spread = AudioSpatialEntry::DEFAULT_SPREAD;
    Engine::AudioRolloffMode rolloffMode = Engine::AudioRolloffMode::Linear;
    const Engine::AnimationCurve* customRolloffCurve = nullptr;
    bool timeScaledPitch = false;

    void Apply(Engine::AudioSource& source) const;
};

/// A request to play an event. Give the id and whatever should differ from its entry; the service fills in the rest.
struct AudioEventArgs {
    static constexpr int ENDLESS = 0;

    std::string id;
    /// Looked up by the id, unless this or a playlist is given.
    const AudioEventEntry* entry = nullptr;
    std::string mixer;
    /// Written by the service.
    AudioPlayMode mode = AudioPlayMode::SameTime;
    AudioPlaylist playlist;

    std::optional<bool> isSpatial;
    std::optional<float> spatialBlend;
    std::optional<float> dopplerLevel;
    std::optional<int> spread;
    std::optional<AudioSpatialDistance> distance;
    /// The sound follows it for as long as it exists.
    Engine::Handle<Engine::Transform> transform;
    std::optional<Vec3> position;

    /// The number of passes. **Unless it is given, the sound never ends.**
    int repeat = ENDLESS;
    bool rerollOnRepeat = false;
    /// Seconds, at the start of every pass; in a sequence, of every track.
    std::optional<float> fadeIn;
    /// Seconds, on a stop or a release.
    std::optional<float> fadeOut;
    /// These two multiply the tracks' own.
    std::optional<float> volume;
    std::optional<float> pitch;
    /// Written by the service.
    AudioSourceSettings settings;
    std::optional<int> priority;
    std::optional<float> stereoPan;

    [[nodiscard]] static AudioEventArgs Of(std::string id, bool loop = false) {
        return {.id = std::move(id), .repeat = loop ? ENDLESS : 1};
    }

    /// Of the emitter: the transform, or else the position, or else the id.
    [[nodiscard]] uint64_t Hash() const;
};

namespace AudioEventArgsExt {

/// Replaces the playlist with a new one from the entry. Throws when there is no entry.
void RollPlaylist(AudioEventArgs& args);

}  // namespace AudioEventArgsExt
}  // namespace Infrastructure
