#pragma once

#include <algorithm>
#include <optional>
#include <span>

#include "game/config/meta/ResourceConfig.h"
#include "game/config/upgrades/UpgradeLine.h"
#include "interop/rules/ProgressLineConfig.h"

namespace GameMeta {

/// A level that is bought between battles, with what it takes to reach it.
template <GameLogic::StatEnum TStatType, class TConfig>
struct LevelUpUpgrade : GameLogic::Upgrade<TStatType, TConfig> {
    int experienceToNextLevel = 0;
    ResourceCostList resourcesToNextLevel;

    virtual ~LevelUpUpgrade() = default;

    [[nodiscard]] virtual bool ShowExperienceToNextLevel() const { return true; }

    [[nodiscard]] Ostrevan::LevelUpRequirementsConfig CreateLevelConfig() const {
        return {ShowExperienceToNextLevel() ? experienceToNextLevel : 0, resourcesToNextLevel.GetCosts()};
    }

    REFLECT(LevelUpUpgrade, (GameLogic::Upgrade<TStatType, TConfig>), experienceToNextLevel, resourcesToNextLevel)
};

template <GameLogic::StatEnum TStatType>
struct StatsUpgradeInfo {
    GameLogic::StatGroupDataCopy<TStatType> stats;
    /// What the next level would add.
    std::optional<GameLogic::StatGroupDataCopy<TStatType>> delta;
};

/// The base of the assets that hold the levels of a character or a spell.
template <class TUpgrade>
struct LevelUpUpgradeLineConfig : Engine::Asset, GameLogic::IIdentifiableConfig {
    int id = 0;
    GameLogic::UpgradeLine<TUpgrade> upgradeLine;

    [[nodiscard]] int Id() const final { return id; }
    void SetId(int newId) final { id = newId; }

    /// The stats at a level, following overrides. There is no delta at or beyond the line's end.
    [[nodiscard]] StatsUpgradeInfo<typename TUpgrade::Stat> CreateStatsUpgradeInfo(int currentLevel,
                                                                                   bool withDelta) const {
        const std::span<const TUpgrade> upgrades = upgradeLine.upgrades;
        const int level = std::clamp(currentLevel, 0, CountOf(upgrades));

        StatsUpgradeInfo<typename TUpgrade::Stat> info;
        for (const TUpgrade& upgrade : upgrades.first(level)) upgrade.statsChanges.AddDataTo(info.stats);
        const auto& baseStats = ActiveConfig(level).StatGroupData();
        baseStats.AddDataTo(info.stats);
        if (!withDelta || level == CountOf(upgrades)) return info;

        const TUpgrade& next = upgrades[level];
        info.delta = next.statsChanges.GetCopy();
        if (next.overrideConfig) {
            baseStats.SubDataFrom(*info.delta);
            next.overrideConfig->StatGroupData().AddDataTo(*info.delta);
        }
        return info;
    }

    [[nodiscard]] std::vector<Ostrevan::LevelUpConfig> CreateLevelUpConfigs() const {
        std::vector<Ostrevan::LevelUpConfig> levels;
        for (const TUpgrade& upgrade : upgradeLine.upgrades) levels.push_back({upgrade.CreateLevelConfig()});
        return levels;
    }

    REFLECT(LevelUpUpgradeLineConfig, (Engine::Asset), id, upgradeLine)

protected:
    /// Unlike in `UpgradeLine::GetConfig`, the latest override wins over the line's own config.
    [[nodiscard]] const typename TUpgrade::Config& ActiveConfig(int level) const {
        while (level > 0) {
            if (const auto* config = At(upgradeLine.upgrades, --level).overrideConfig) return *config;
        }
        return Require(upgradeLine.config, "line config");
    }
};

/// A line's entry in the built-in rules.
template <class TLine>
struct LineContainer {
    const TLine* config = nullptr;
    int levelByDefault = 0;
    bool hide = false;
    bool purchaseLocked = false;

    [[nodiscard]] Ostrevan::ProgressValueConfig CreateProgressValueConfig() const {
        return {Require(config, "upgrade line").id, levelByDefault, hide, purchaseLocked};
    }

    REFLECT(LineContainer, (), config, levelByDefault, hide, purchaseLocked)
};

}  // namespace GameMeta
