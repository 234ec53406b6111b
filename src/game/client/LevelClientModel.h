#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/OrderedMap.h"

namespace Ostrevan {
class LocationLevelsModelConfig;
struct LocationLevelConfig;
}  // namespace Ostrevan

namespace GameLogic {
struct LevelConfig;
}

namespace GameMeta {
struct LevelSettingsConfig;
struct ResourceConfig;
struct RewardConfig;
struct RewardsMetaSettingsConfig;
}  // namespace GameMeta

namespace Game {

/// One level of the map. It reads the player's model at each call, and keeps the rules that it was made under.
class LevelClientModel {
public:
    struct RewardCount {
        const GameMeta::RewardConfig* config = nullptr;
        int count = 0;

        bool operator==(const RewardCount&) const = default;
    };

    explicit LevelClientModel(int index);
    LevelClientModel(const LevelClientModel&) = delete;

    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] const Ostrevan::LocationLevelConfig& GetLocationLevelConfig() const;
    /// Throws when the settings lack the level that the rules name.
    [[nodiscard]] const GameLogic::LevelConfig& Config() const;

    /// Whether it is open: the first level that has not been won counts too.
    [[nodiscard]] bool IsPassed() const;
    /// Whether it is that first level.
    [[nodiscard]] bool IsLast() const;
    [[nodiscard]] std::string NumberLabel() const { return std::to_string(_index + 1); }

    /// What can be picked up from the objects that its first step scatters.
    [[nodiscard]] OrderedSet<const GameMeta::ResourceConfig*> CollectResources() const;
    /// What winning it now would pay, without the rewards whose type the settings lack.
    [[nodiscard]] std::vector<RewardCount> CollectRewards() const;

private:
    std::shared_ptr<const Ostrevan::LocationLevelsModelConfig> _config;
    const GameMeta::LevelSettingsConfig& _settings;
    const GameMeta::RewardsMetaSettingsConfig& _rewardSettings;
    int _index;
};

}  // namespace Game
