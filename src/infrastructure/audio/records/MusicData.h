#pragma once

#include "engine/audio/AudioClip.h"
#include "generic/resources/AssetContainer.h"

namespace Infrastructure {

/// One track of a playlist.
struct MusicData {
    float volume = 1;
    /// Whether it follows the volume of sounds rather than that of music.
    bool isSoundVolume = false;
    Generic::ResourceManagement::AssetReference<Engine::AudioClip> music;

    REFLECT(MusicData, (), volume, isSoundVolume, music)
};

}  // namespace Infrastructure
