/*
 * Describes the daily rewards as they are authored: days hold packs, and packs hold rewards.
 * CreateRewardDayConfig turns a day into the rules' form, while the views and the type list serve
 * only the display.
 */
#pragma once

#include <vector>

#include "game/config/common/RewardConfig.h"
#include "game/config/meta/ConfigList.h"
#include "generic/collections/EnumArray.h"
#include "interop/rules/RewardsModelConfig.h"

namespace GameMeta {

/// The backgrounds of a daily reward's cell.
struct RarityView {
    const Engine::Sprite* dailyRewardBackground = nullptr;
    const Engine::Sprite* highlightedDailyRewardBackground = nullptr;
    const Engine::Sprite* largeDailyRewardBackground = nullptr;
    const Engine::Sprite* highlightedLargeDailyRewardBackground = nullptr;

    REFLECT(RarityView, (), dailyRewardBackground, highlightedDailyRewardBackground, largeDailyRewardBackground,
            highlightedLargeDailyRewardBackground)
};

// One-shot and regular rewards share this list and are parted on conversion. Order is kept within
// each kind, but not between the two.
struct RewardPackContainer {
    std::vector<RewardContainer> rewards;

    REFLECT(RewardPackContainer, (), rewards)
};

struct RewardDayContainer {
    // A pack without rewards still yields an empty pack, so the later ones keep their positions.
    std::vector<RewardPackContainer> rewardPacks;

    [[nodiscard]] Ostrevan::RewardDayConfig CreateRewardDayConfig() const;

    REFLECT(RewardDayContainer, (), rewardPacks)
};

struct RewardsMetaSettingsConfig final : Engine::Asset {
    std::vector<RewardDayContainer> rewardDays;
    // One set of backgrounds for each rarity, looked up by the enum value.
    Tessaply::EnumArray<RewardRarity, RarityView> rarityViews;
    /// Gives a reward its look, by `Reward::rewardTypeId`.
    ConfigList<RewardConfig> rewardTypeList;

    REFLECT(RewardsMetaSettingsConfig, (Engine::Asset), rewardDays, rarityViews, rewardTypeList)
};

}  // namespace GameMeta
