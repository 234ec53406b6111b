/*
 * Gathers the clip of each track, either given directly or loaded through a lease, and counts the
 * loads under way. The last one to end calls back, provided that none has failed.
 */
#include "infrastructure/audio/playback/PlaylistClips.h"

#include "infrastructure/audio/events/AudioDebug.h"
#include "runtime/core/Convert.h"

namespace Infrastructure {

void PlaylistClips::Load(const AudioPlaylist& playlist, Action onLoaded) {
    Release();
    // Sized once, before any load starts, because a load under way uses its track's lease and
    // writes to it by index.
    _tracks.resize(playlist.size());
    for (int i = 0; i < CountOf(playlist); ++i) {
        const AudioTrackEntry& entry = Require(playlist[i], "track");
        _tracks[i].clip = entry.clip;
        if (entry.clipReference) {
            // The load keeps a pointer to the entry, so the playlist's entries must outlive it.
            _loads.Run(LoadTrack(i, &entry));
        } else if (!entry.clip) {
            AudioDebug::LogError("Reference and clip can't be null same time!");
        }
    }
    // Only now: a clip that is there at once must not start the pass before the others have been asked for.
    _onLoaded = std::move(onLoaded);
}

void PlaylistClips::Release() {
    // Loads go before the tracks that they would write to.
    _loads.Clear();
    _tracks.clear();
    _pendingLoads = 0;
    _hasFailed = false;
    _onLoaded = nullptr;
}

Task<> PlaylistClips::LoadTrack(int index, const AudioTrackEntry* entry) {
    ++_pendingLoads;
    try {
        const Engine::AudioClip* clip = co_await _tracks[index].lease.Load<Engine::AudioClip>(entry->clipReference);
        _tracks[index].clip = clip;
    } catch (const std::exception& error) {
        AudioDebug::LogError("Can't load clip [ " + entry->clipReference.AssetReference() + " ]: " + error.what());
        _hasFailed = true;
    }
    if (--_pendingLoads == 0 && !_hasFailed) _onLoaded.TryInvoke();
}

}  // namespace Infrastructure
