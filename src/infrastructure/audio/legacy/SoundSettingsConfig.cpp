/*
 * Makes one settings asset reachable through the service locator and ties the start and end of
 * both engines to it.
 */
#include "infrastructure/audio/legacy/SoundSettingsConfig.h"

#include "corvantis/services/ServiceLocator.h"
#include "infrastructure/audio/legacy/MusicEngine.h"
#include "infrastructure/audio/legacy/SoundEngine.h"

namespace Infrastructure {

using Locator = Corvantis::ServiceLocator<const SoundSettingsConfig>;

const SoundSettingsConfig& SoundSettingsConfig::Instance() {
    return Locator::Require();
}

void SoundSettingsConfig::Initialize() const {
    // Must come first, since `SoundEngine::Initialize` reads its default volume through
    // `Instance`.
    Locator::Register(this);
    SoundEngine::Initialize();
    MusicEngine::Initialize();
}

void SoundSettingsConfig::DeInitialize() const {
    // The music engine ends while the settings can still be found.
    MusicEngine::DeInitialize();
    Locator::UnRegister(this);
}

void SoundSettingsConfig::UpdateVolume() const {
    SoundEngine::SetVolume(defaultSoundVolume);
    MusicEngine::SetVolume(defaultMusicVolume);
}

}  // namespace Infrastructure
