#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "infrastructure/assets/AssetReferenceEntry.h"
#include "infrastructure/content/ContentAsset.h"

namespace Infrastructure {

struct AudioSettings {
    ResourceReferenceEntry<Engine::AudioMixer> mixerReference;
    /// The full registered names of the kinds of `IAudioPlayer` that are not made.
    std::vector<std::string> disableAudioPlayers;

    REFLECT(AudioSettings, (), mixerReference, disableAudioPlayers)
};

struct AudioDatabaseAsset final : ContentDatabaseAssetOf<AudioSettings> {
    REFLECT(AudioDatabaseAsset, (ContentDatabaseAssetOf<AudioSettings>))
};

}  // namespace Infrastructure
