#pragma once

#include "game/meta/legacy/LegacyService.h"
#include "interop/rules/InventoryModelConfig.h"

namespace GameMeta {

struct ResourcesMetaSettingsConfig;

/// The player's resources, for the older screens and for analytics.
class MetaGame_InventoryManager : public LegacyService {
public:
    MetaGame_InventoryManager();

    [[nodiscard]] const Ostrevan::InventoryGameModel& GetInventoryGameModel() const;
    [[nodiscard]] const Ostrevan::InventoryModelConfig& InventoryConfig() const;
    [[nodiscard]] const ResourcesMetaSettingsConfig& GetResourcesMetaSettingsConfig() const { return *_settings; }

    /// -1 while the settings name no hard currency, or the rules lack it.
    [[nodiscard]] int GetStatisticHardCurrencyCount() const;

private:
    const ResourcesMetaSettingsConfig* _settings;
};

}  // namespace GameMeta
