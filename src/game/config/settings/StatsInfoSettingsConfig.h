#pragma once

#include "corvantis/services/ServiceLocator.h"
#include "game/battle/stat_info/StatInfoConfig.h"

namespace GameLogic {

/// Registers the stats' icons and names where there are no game settings to do it.
struct StatsInfoSettingsConfig final : Engine::Asset {
    const StatInfoConfig* statConfig = nullptr;

    void RegisterAsService() const {
        Corvantis::ServiceLocator<const StatsInfoSettingsConfig>::Register(this);
        Require(statConfig).RegisterAsService();
    }

    void UnRegisterAsService() const {
        Require(statConfig).UnRegisterAsService();
        Corvantis::ServiceLocator<const StatsInfoSettingsConfig>::UnRegister(this);
    }

    REFLECT(StatsInfoSettingsConfig, (Engine::Asset), statConfig)
};

}  // namespace GameLogic
