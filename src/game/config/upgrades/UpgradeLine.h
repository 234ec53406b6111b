#pragma once

#include <vector>

#include "game/battle/stats/StatGroupData.h"

namespace GameLogic {

class IUpgradeLine {
public:
    virtual ~IUpgradeLine() = default;

    /// Puts the changes of the first `level` steps on the entity; throws when the line is shorter.
    virtual void AddChanges(Entity entity, int level) const = 0;
    /// Takes them off again.
    virtual void SubChanges(Entity entity, int level) const = 0;
};

/// One step of a line.
template <StatEnum TStatType, class TConfig>
struct Upgrade {
    using Stat = TStatType;
    using Config = TConfig;

    /// Stands for the line's config from this step on.
    const TConfig* overrideConfig = nullptr;
    StatGroupDataList<TStatType> statsChanges;

    REFLECT(Upgrade, (), overrideConfig, statsChanges)
};

/// A line, applied up to a level. The line must outlive it.
template <class TConfig>
class CumulativeUpgrade {
public:
    const TConfig* config = nullptr;

    CumulativeUpgrade() = default;
    CumulativeUpgrade(const TConfig* config, const IUpgradeLine& upgradeLine, int level)
        : config(config), _upgradeLine(&upgradeLine), _level(level) {}

    void AddChanges(Entity entity) const { Require(_upgradeLine).AddChanges(entity, _level); }
    void SubChanges(Entity entity) const { Require(_upgradeLine).SubChanges(entity, _level); }

private:
    const IUpgradeLine* _upgradeLine = nullptr;
    int _level = 0;
};

/// The levels of a character or a spell. `TUpgrade` is an `Upgrade`, or derives from one.
template <class TUpgrade>
struct UpgradeLine final : IUpgradeLine {
    using Config = typename TUpgrade::Config;

    const Config* config = nullptr;
    /// The first is level 1.
    std::vector<TUpgrade> upgrades;

    void AddChanges(Entity entity, int level) const override {
        const StatsContext context;
        for (int i = 0; i < level; ++i) At(upgrades, i).statsChanges.AddOrCreate(entity, context);
    }

    void SubChanges(Entity entity, int level) const override {
        const StatsContext context;
        for (int i = 0; i < level; ++i) At(upgrades, i).statsChanges.SubOrCreate(entity, context);
    }

    /// The line's own config at every level. Only a line without one looks for the nearest override at or below
    /// `level`, and throws when there is none.
    [[nodiscard]] const Config& GetConfig(int level) const {
        const Config* found = config;
        while (!found) found = At(upgrades, --level).overrideConfig;
        return *found;
    }

    /// Takes the line's own config, whatever the steps override.
    [[nodiscard]] CumulativeUpgrade<Config> CreateCumulativeUpgrade(int level) const { return {config, *this, level}; }

    REFLECT(UpgradeLine, (), config, upgrades)
};

}  // namespace GameLogic
