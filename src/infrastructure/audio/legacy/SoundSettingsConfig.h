#pragma once

#include "engine/audio/AudioSource.h"
#include "generic/scene/AdvancedDataAsset.h"

namespace Infrastructure {

/// The settings of the older `MusicEngine` and `SoundEngine`, which know nothing of audio events or of the mixer.
struct SoundSettingsConfig final : Generic::AdvancedDataAsset {
    /// For when none is stored.
    float defaultSoundVolume = 1;
    float defaultMusicVolume = 1;
    /// Templates.
    Engine::Handle<Engine::AudioSource> defaultSoundSource;
    Engine::Handle<Engine::AudioSource> defaultMusicSource;
    /// The seconds of a music's fade.
    float soundTrackTransitionDuration = 2;
    float soundInterruptDuration = 0.2f;

    /// Throws when none is registered.
    [[nodiscard]] static const SoundSettingsConfig& Instance();

    /// Registers it, and starts both engines.
    void Initialize() const;
    void DeInitialize() const;
    /// Sets and stores the default volumes.
    void UpdateVolume() const;

    REFLECT(SoundSettingsConfig, (Generic::AdvancedDataAsset), defaultSoundVolume, defaultMusicVolume,
            defaultSoundSource, defaultMusicSource, soundTrackTransitionDuration, soundInterruptDuration)
};

}  // namespace Infrastructure
