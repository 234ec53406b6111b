#pragma once

#include <algorithm>

#include "game/legacy_ui/resources/ResourceCost.h"
#include "game/legacy_ui/resources/StatsInfoPanel.h"
#include "interop/rules/ProgressLineConfig.h"

/// How the next level of a character's or a spell's card is shown.
namespace GameUI::CardUpgradeExt {

/// A card that is not bought yet is shown as it will be.
template <class TContext>
[[nodiscard]] int ShownLevel(const TContext& card) {
    return std::max(card.CurrentLevel(), 1);
}

/// The part of the price that is of that type. At the highest level the panel hides.
template <class TContext>
void ShowCost(ResourceCostPanelHelper& panel, const TContext& card, GameMeta::ResourceType type) {
    if (!card.HasUpgrade()) return panel.Hide();
    panel.TryShow(card.GetLevelUpRequirementsConfig().resourcesToNextLevel, type);
}

/// With what the next level would change, once the card is bought. `addedMultiplier` is for every stat.
template <class TContext>
void ShowStats(StatsInfoPanel& panel, const TContext& card, float addedMultiplier = 0) {
    const auto* line = card.MetaUpgradeLine();
    if (!line) return;
    auto info = line->CreateStatsUpgradeInfo(ShownLevel(card), card.IsCardPurchased() && card.HasUpgrade());
    for (int i = 0; i < info.stats.Count(); ++i) {
        const auto [statType, modifier] = info.stats.Item(i);
        info.stats.SetValue({statType, modifier.ChangeValueMultiplier(addedMultiplier)});
    }
    panel.SetupInfo(info.stats, info.delta ? &*info.delta : nullptr);
}

}  // namespace GameUI::CardUpgradeExt
