#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "corvantis/collections/IndexAllocSparseSet.h"
#include "infrastructure/audio/legacy/SoundTransition.h"
#include "infrastructure/audio/records/MusicData.h"

namespace Infrastructure {

/// The state of the `MusicEngine`: musics that take turns. The **current** one is playing, and the **target** comes
/// next: it fades in as the current one runs out, and then takes its place. A lone music is both.
class MusicPlaylist {
public:
    /// An invalid index, or a clip that it has already on that template, adds nothing.
    void Add(Engine::AudioSource& sourceTemplate, ClipIndex clip, bool isMusic, float volume);
    /// One that is sounding fades out.
    void Remove(Engine::AudioSource& sourceTemplate, ClipIndex clip);
    void RemoveAll();

    [[nodiscard]] bool Paused() const { return _paused; }
    void Pause();
    void Resume();

    /// After a channel has changed. A running fade sees to that by itself.
    void RefreshVolume() const;
    void Update();

private:
    static constexpr int NO_MUSIC = -1;

    /// A template's instance id, and a clip's index.
    using Key = std::pair<uint64_t, int>;

    /// The current music or the target.
    struct Turn {
        int id = NO_MUSIC;
        SoundTransition transition;

        [[nodiscard]] bool IsTaken() const { return id != NO_MUSIC; }
    };

    [[nodiscard]] static Key KeyOf(Engine::AudioSource& sourceTemplate, ClipIndex clip);
    [[nodiscard]] int NextAfter(int id) const;
    [[nodiscard]] SoundTransition FadeOfCurrent(SoundTransitionState state) const;

    void Retire(int id);
    void TryStartTarget();
    void UpdateTransitions();
    void TryHandOver();

    bool _paused = false;
    Corvantis::IndexAllocSparseSet<SoundInstanceData> _musics;
    std::map<Key, int> _templateToMusicIndexId;
    /// Of musics that have been removed.
    std::vector<SoundTransition> _musicTransitions;
    Turn _current;
    Turn _target;
};

}  // namespace Infrastructure
