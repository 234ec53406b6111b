/*
 * Chooses the tracks of one pass in two steps: the selection mode picks from the entry, and then a
 * shuffled sequence mixes what was picked. The in-order modes remember in shared static state
 * where they stopped, under the entry's serial or the emitter's key, so one roll affects the next.
 */
#include "infrastructure/audio/events/AudioEventEntry.h"

#include <unordered_map>

#include "corvantis/utilities/CollectionsExt.h"
#include "generic/helpers/WeightableExt.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Static.h"

namespace Infrastructure {
namespace {

struct TrackOrder {
    /// Counts down, since the keys of scene objects count up and share the table.
    uint64_t lastSerial = 0;
    /// The next track, by entry or by emitter.
    std::unordered_map<uint64_t, int> eventToPosition;
};

AudioPlaylist AllTracks(const AudioEventEntry& entry) {
    AudioPlaylist playlist;
    for (const AudioTrackEntry& track : entry.tracks) playlist.push_back(&track);
    return playlist;
}

AudioPlaylist PickAtRandom(const AudioEventEntry& entry) {
    struct Candidate {
        const AudioTrackEntry* track;

        [[nodiscard]] int Weight() const { return track->Weight(); }
    };
    std::vector<Candidate> remaining;
    for (const AudioTrackEntry& track : entry.tracks) remaining.push_back({&track});

    AudioPlaylist playlist;
    int index = 0;
    // Ends early when the roll gives no track, so the playlist may be shorter than the range.
    while (CountOf(playlist) < entry.selectionRange && Generic::WeightableExt::Roll(remaining, index)) {
        playlist.push_back(At(remaining, index).track);
        remaining.erase(remaining.begin() + index);
    }
    return playlist;
}

AudioPlaylist PickInOrder(const AudioEventEntry& entry, uint64_t key) {
    // A key that is new starts at track 0.
    int& position = Static<TrackOrder>().eventToPosition[key];
    AudioPlaylist playlist;
    while (CountOf(playlist) < entry.selectionRange) {
        // The place may have been left by a longer event on the same emitter.
        const int index = position % CountOf(entry.tracks);
        playlist.push_back(&entry.tracks[index]);
        // With 3 tracks, a range of 2 and a place of 2, this picks tracks 2 and 0 and leaves 1 for
        // the next roll. A range above the track count goes round and repeats tracks.
        position = (index + 1) % CountOf(entry.tracks);
    }
    return playlist;
}

AudioPlaylist Select(const AudioEventEntry& entry, std::optional<uint64_t> key) {
    switch (entry.selection) {
        case SelectionMode::Random: return PickAtRandom(entry);
        case SelectionMode::ByOrder: return PickInOrder(entry, entry.Serial());
        case SelectionMode::ByLocalOrder: return PickInOrder(entry, key.value_or(entry.Serial()));
        default: return AllTracks(entry);
    }
}

}  // namespace

uint64_t AudioEventEntry::Serial() const {
    // Zero means not numbered yet. The first serial wraps round from 0 to the largest 64-bit
    // value.
    if (_serial == 0) _serial = --Static<TrackOrder>().lastSerial;
    return _serial;
}

AudioPlaylist AudioEventEntryExt::RollPlaylist(const AudioEventEntry& entry, std::optional<uint64_t> key) {
    // This also keeps an empty entry from `PickInOrder`, which would divide by zero.
    if (entry.tracks.size() <= 1) return AllTracks(entry);

    AudioPlaylist playlist = Select(entry, key);
    const bool isShuffled = entry.playMode == AudioPlayMode::Sequence && entry.sequenceType == SequenceType::Shuffle;
    if (isShuffled && playlist.size() > 1) Corvantis::CollectionsExt::Shuffle(playlist);
    return playlist;
}

}  // namespace Infrastructure
