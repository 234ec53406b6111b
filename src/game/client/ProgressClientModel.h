#pragma once

#include <vector>

#include "game/battle/stat_info/StatInfoConfig.h"
#include "interop/rules/ProgressLineConfig.h"

namespace Game {

/// What a character and a spell have in common between battles. It reads the player's model at each call, and keeps the
/// rules that it was made under. One that the model lacks reads as locked.
class ProgressClientModel {
public:
    ProgressClientModel(const ProgressClientModel&) = delete;
    virtual ~ProgressClientModel() = default;

    [[nodiscard]] int Index() const { return _index; }
    /// 0 while it is locked.
    [[nodiscard]] int Level() const { return Progress().Level; }
    [[nodiscard]] int MaxLevel() const { return CountOf(_requirements); }
    [[nodiscard]] bool IsPurchased() const { return Level() > 0; }
    /// Whether its line is at its end: a spell only at exactly the top level, a character also above it.
    [[nodiscard]] virtual bool IsMaxLevel() const = 0;
    /// Hidden by the rules.
    [[nodiscard]] bool Unavailable() const { return _config.hide; }
    /// What the next level takes; nothing at the highest.
    [[nodiscard]] Ostrevan::LevelUpRequirementsConfig UpgradeRequirements() const;

protected:
    template <class TValue>
    ProgressClientModel(int index, const Ostrevan::ProgressLineConfig<TValue>& line) : ProgressClientModel(index) {
        const TValue* entry = line.Find(index);
        if (!entry) return;
        _config = *entry;
        for (const auto& level : entry->levelUpConfigs) _requirements.push_back(level.requirements);
    }

    [[nodiscard]] virtual std::span<const Ostrevan::ProgressValue> ProgressLine() const = 0;
    [[nodiscard]] Ostrevan::ProgressValue Progress() const;
    [[nodiscard]] int GameConfigId() const { return _config.gameConfigId; }

    /// With the change that the next level brings only where there is such a level to buy.
    template <class Info>
    [[nodiscard]] std::vector<GameLogic::StatInfoData> ToRows(const Info& info) const {
        const bool showsDelta = info.delta && IsPurchased() && !IsMaxLevel();
        return _statInfoConfig.CollectStats(info.stats, showsDelta ? &*info.delta : nullptr);
    }

private:
    explicit ProgressClientModel(int index);

    const GameLogic::StatInfoConfig& _statInfoConfig;
    int _index;
    Ostrevan::ProgressValueConfig _config{.gameConfigId = Ostrevan::NO_INDEX, .hide = true};
    std::vector<Ostrevan::LevelUpRequirementsConfig> _requirements;
};

}  // namespace Game
