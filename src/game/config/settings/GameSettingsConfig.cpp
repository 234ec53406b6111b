/*
 * Publishes the game settings and their parts as services, each under its own const type, and
 * withdraws them again.
 */
#include "game/config/settings/GameSettingsConfig.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/battle/stat_info/StatInfoConfig.h"

namespace GameLogic {

namespace {

// The fold runs from left to right, so services are registered in the order of the arguments.
template <class... TConfig>
void RegisterEach(const TConfig*... configs) {
    (Corvantis::ServiceLocator<const TConfig>::Register(configs), ...);
}

template <class... TConfig>
void UnRegisterEach(const TConfig*... configs) {
    (Corvantis::ServiceLocator<const TConfig>::UnRegister(configs), ...);
}

}  // namespace

void GameSettingsConfig::Initialize() const {
    RegisterEach(this, physicsMaterialConfig, upgradeSettingsConfig, playerSettingsConfig, cameraConfig, viewConfig,
                 interactionSettingsConfig, statsInfoConfig, tagsSettings);
}

// The reverse of the order in Initialize, so the root goes last. A part added there must be added
// here too.
void GameSettingsConfig::DeInitialize() const {
    UnRegisterEach(tagsSettings, statsInfoConfig, interactionSettingsConfig, viewConfig, cameraConfig,
                   playerSettingsConfig, upgradeSettingsConfig, physicsMaterialConfig, this);
}

}  // namespace GameLogic
