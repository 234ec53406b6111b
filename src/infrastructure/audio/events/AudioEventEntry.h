#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "infrastructure/assets/AssetReferenceEntry.h"
#include "infrastructure/content/ContentAsset.h"

namespace Infrastructure {

struct AudioTrackEntry {
    static constexpr float DEFAULT_VOLUME = 1;
    static constexpr float DEFAULT_PITCH = 1;
    static constexpr float MIN_PITCH = -3;
    static constexpr float MAX_PITCH = 3;

    AssetReferenceEntry<Engine::AudioClip> clipReference;
    float volume = DEFAULT_VOLUME;
    /// A negative one plays backwards.
    float pitch = DEFAULT_PITCH;
    /// In seconds.
    float delay = 0;
    int weight = 1;
    /// For a track that is made in code, in place of the reference. What a reference loads stays with the player.
    const Engine::AudioClip* clip = nullptr;

    [[nodiscard]] int Weight() const { return weight; }

    REFLECT(AudioTrackEntry, (), clipReference, volume, pitch, delay, weight)
};

/// The tracks of one pass. They must outlive the sound, and one may be listed twice.
using AudioPlaylist = std::vector<const AudioTrackEntry*>;

struct AudioSpatialDistance {
    static constexpr int DEFAULT_MIN = 10;
    static constexpr int DEFAULT_MAX = 100;

    int min = DEFAULT_MIN;
    int max = DEFAULT_MAX;

    REFLECT(AudioSpatialDistance, (), min, max)
};

struct AudioSpatialEntry {
    static constexpr float DEFAULT_SPATIAL_BLEND = 1;
    static constexpr float DEFAULT_DOPPLER_LEVEL = 1;
    static constexpr float DOPPLER_LEVEL_MIN = 0;
    static constexpr float DOPPLER_LEVEL_MAX = 5;
    static constexpr int DEFAULT_SPREAD = 50;
    static constexpr int SPREAD_MIN = 0;
    static constexpr int SPREAD_MAX = 360;

    float spatialBlend = DEFAULT_SPATIAL_BLEND;
    float dopplerLevel = DEFAULT_DOPPLER_LEVEL;
    /// In degrees.
    int spread = DEFAULT_SPREAD;
    Engine::AudioRolloffMode rolloffMode = Engine::AudioRolloffMode::Logarithmic;
    Engine::AnimationCurve customRolloffCurve = Engine::AnimationCurve::EaseInOut(0, 1, 1, 0);
    AudioSpatialDistance distance;

    REFLECT(AudioSpatialEntry, (), spatialBlend, dopplerLevel, spread, rolloffMode, customRolloffCurve, distance)
};

enum class AudioPlayMode { SameTime, Sequence };
REFLECT_ENUM(AudioPlayMode, SameTime, Sequence)

enum class SequenceType { ByOrder, Shuffle };
REFLECT_ENUM(SequenceType, ByOrder, Shuffle)

enum class SelectionMode {
    /// Every track.
    None,
    /// By weight, and none twice.
    Random,
    /// Each play goes on where the event's last one ended.
    ByOrder,
    /// The same, but every emitter keeps its own place.
    ByLocalOrder,
};
REFLECT_ENUM(SelectionMode, None, Random, ByOrder, ByLocalOrder)

/// What an id such as "UI/Click" stands for: some tracks, and how to pick and play them.
struct AudioEventEntry {
    static constexpr float DEFAULT_STEREO_PAN = 0;
    static constexpr float MIN_STEREO_PAN = -1;
    static constexpr float MAX_STEREO_PAN = 1;
    static constexpr int DEFAULT_PRIORITY = 128;
    static constexpr int MIN_PRIORITY = 0;
    static constexpr int MAX_PRIORITY = 256;

    /// The id of a mixer group. Empty stands for the name of the mixer itself.
    std::string mixer;
    AudioPlayMode playMode = AudioPlayMode::SameTime;
    SequenceType sequenceType = SequenceType::ByOrder;
    SelectionMode selection = SelectionMode::None;
    /// How many tracks a selection picks.
    int selectionRange = 1;
    std::vector<AudioTrackEntry> tracks;
    bool timeScaledPitch = false;
    /// These two count only for spatial plays. A flat one is centred, and has the highest priority, 0.
    int priority = DEFAULT_PRIORITY;
    float stereoPan = DEFAULT_STEREO_PAN;
    bool isSpatial = false;
    AudioSpatialEntry spatial;

    /// Tells it from every other entry, and is the same from run to run, which an address is not.
    [[nodiscard]] uint64_t Serial() const;

private:
    mutable uint64_t _serial = 0;

    REFLECT(AudioEventEntry, (), mixer, playMode, sequenceType, selection, selectionRange, tracks, timeScaledPitch,
            priority, stereoPan, isSpatial, spatial)
};

struct AudioEventAsset final : ContentEntryAsset<AudioEventEntry> {
    REFLECT(AudioEventAsset, (ContentEntryAsset<AudioEventEntry>))
};

namespace AudioEventEntryExt {

/// Picks the tracks for one pass. `key` names the emitter, for `ByLocalOrder`. An entry with one track gives that,
/// whatever its selection.
[[nodiscard]] AudioPlaylist RollPlaylist(const AudioEventEntry& entry, std::optional<uint64_t> key = {});

}  // namespace AudioEventEntryExt
}  // namespace Infrastructure
