#pragma once

#include <vector>

#include "infrastructure/assets/AssetLease.h"
#include "infrastructure/audio/events/AudioEventEntry.h"
#include "runtime/tasks/TaskScope.h"

namespace Infrastructure {

/// Loads the clips of a playlist and holds each once, for however many passes. Failures are logged.
class PlaylistClips {
public:
    /// Gives back what it holds. `onLoaded` runs when the last load has ended well, unless that is inside this call.
    void Load(const AudioPlaylist& playlist, Action onLoaded);
    /// Loads that are under way end unheard of.
    void Release();

    [[nodiscard]] bool IsLoading() const { return _pendingLoads > 0; }
    [[nodiscard]] bool HasFailed() const { return _hasFailed; }
    /// By its place in the playlist; null for a track that has none.
    [[nodiscard]] const Engine::AudioClip* operator[](int index) const { return At(_tracks, index).clip; }

private:
    struct Track {
        const Engine::AudioClip* clip = nullptr;
        AssetLease lease;
    };

    Task<> LoadTrack(int index, const AudioTrackEntry* entry);

    std::vector<Track> _tracks;
    int _pendingLoads = 0;
    bool _hasFailed = false;
    Action _onLoaded;
    TaskScope _loads;
};

}  // namespace Infrastructure
