#pragma once

#include "engine/audio/AudioClip.h"
#include "generic/resources/AssetContainer.h"

namespace Infrastructure {

/// A clip of the resource tables, by its id and by its place there.
using ClipReference = Generic::ResourceManagement::AssetReference<Engine::AudioClip>;
using ClipIndex = Generic::ResourceManagement::AssetIndex<Engine::AudioClip>;

/// One track of a playlist.
struct MusicData {
    float volume = 1;
    /// Whether it follows the volume of sounds rather than that of music.
    bool isSoundVolume = false;
    ClipReference music;

    REFLECT(MusicData, (), volume, isSoundVolume, music)
};

}  // namespace Infrastructure
