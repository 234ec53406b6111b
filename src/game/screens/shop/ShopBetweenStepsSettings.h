#pragma once

#include "game/config/meta/ResourceConfig.h"
#include "infrastructure/content/ContentAsset.h"

namespace GameLogic {
struct UpgradeSettingsConfig;
}

namespace GameUI {

/// A price of 0 can never be paid.
struct ShopBetweenStepsSettings {
    /// What all prices are in. The rules must hide it: any other is also tested against the inventory.
    const GameMeta::ResourceConfig* UpgradeResource = nullptr;
    int UpgradePrice = 100;
    /// Of new offers.
    int ShopUpdatePrice = 100;
    const GameLogic::UpgradeSettingsConfig* UpgradeSettingsConfig = nullptr;
    int HealthRecoveryPrice = 100;
    /// A share of full health, from 0 to 1.
    float HealthRecoveryPercentage = 0.5f;

    REFLECT(ShopBetweenStepsSettings, (), UpgradeResource, UpgradePrice, ShopUpdatePrice, UpgradeSettingsConfig,
            HealthRecoveryPrice, HealthRecoveryPercentage)
};

struct ShopBetweenStepsAsset final : Infrastructure::SingleContentEntryAsset<ShopBetweenStepsSettings> {
    REFLECT(ShopBetweenStepsAsset, (Infrastructure::SingleContentEntryAsset<ShopBetweenStepsSettings>))
};

}  // namespace GameUI
