/*
 * Prepares a play request: copies its settings to a source, derives a key for the emitter, and
 * uses that key to roll the tracks from the entry.
 */
#include "infrastructure/audio/events/AudioEventArgs.h"

#include <bit>
#include <functional>

namespace Infrastructure {
namespace {

uint64_t HashOf(Vec3 position) {
    constexpr uint64_t PRIME = 1'099'511'628'211;
    // The multiplication between the parts makes their order count: by xor alone, (1, 2, 0) and
    // (2, 1, 0) would hash alike.
    uint64_t hash = 1;
    // Adding zero turns -0 into 0: they are one place, with different bits.
    for (const float part : {position.x, position.y, position.z})
        hash = (hash ^ std::bit_cast<uint32_t>(part + 0.f)) * PRIME;
    return hash;
}

}  // namespace

void AudioSourceSettings::Apply(Engine::AudioSource& source) const {
    source.SetOutputGroup(mixerGroup);
    source.bypassEffects = bypassEffects;
    source.bypassListenerEffects = bypassListenerEffects;
    source.bypassReverbZones = bypassReverbZones;
    source.loop = loop;
    source.priority = priority;
    source.stereoPan = stereoPan;
    source.reverbZoneMix = reverbZoneMix;
    source.spatialBlend = spatialBlend;
    source.dopplerLevel = dopplerLevel;
    source.spread = static_cast<float>(spread);
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    source.rolloffMode = rolloffMode;
    // Other modes may leave the curve null.
    if (rolloffMode == Engine::AudioRolloffMode::Custom)
        source.customRolloffCurve = Require(customRolloffCurve, "custom rolloff curve");
}

uint64_t AudioEventArgs::Hash() const {
    // The transform comes first, so a moving emitter keeps its key, and with it its place in a
    // local order.
    if (transform) return transform.InstanceId();
    return position ? HashOf(*position) : std::hash<std::string>()(id);
}

void AudioEventArgsExt::RollPlaylist(AudioEventArgs& args) {
    if (!args.entry) throw Exception("Entry is null!");
    args.playlist = AudioEventEntryExt::RollPlaylist(*args.entry, args.Hash());
}

}  // namespace Infrastructure
