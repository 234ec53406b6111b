#pragma once

#include <memory>
#include <vector>

#include "game/config/common/RewardConfig.h"
#include "interop/model/ResourceId.h"

/// What a reward type gives. The events embed run-time indexes, so those must have been set up.
namespace GameMeta {

struct PlayerCharacterMetaUpgradeLineConfig;
struct ResourceConfig;
struct SpellMetaUpgradeLineConfig;

using RewardEventPtr = std::shared_ptr<const Ostrevan::IGameModelRewardEvent>;

struct ResourceRewardConfig final : IRewardData {
    const ResourceConfig* resource = nullptr;

    [[nodiscard]] RewardEventPtr CreateEvent(int count) const override;

    REFLECT(ResourceRewardConfig, (IRewardData), resource)
};

struct ResourceReward {
    int rewardCount = 0;
    const ResourceConfig* resource = nullptr;

    [[nodiscard]] Ostrevan::ResourceChange CreateResourceChange() const;

    REFLECT(ResourceReward, (), rewardCount, resource)
};

/// A bundle, given `count` times over.
struct ResourcesRewardConfig final : IRewardData {
    std::vector<ResourceReward> resources;

    [[nodiscard]] RewardEventPtr CreateEvent(int count) const override;

    REFLECT(ResourcesRewardConfig, (IRewardData), resources)
};

/// `count` levels; the first unlocks.
struct CharacterUpgradeRewardConfig final : IRewardData {
    const PlayerCharacterMetaUpgradeLineConfig* character = nullptr;

    [[nodiscard]] RewardEventPtr CreateEvent(int count) const override;

    REFLECT(CharacterUpgradeRewardConfig, (IRewardData), character)
};

struct SpellUpgradeRewardConfig final : IRewardData {
    const SpellMetaUpgradeLineConfig* spell = nullptr;

    [[nodiscard]] RewardEventPtr CreateEvent(int count) const override;

    REFLECT(SpellUpgradeRewardConfig, (IRewardData), spell)
};

/// `count` of each member, given whole or not at all: one member that is refused, say at its highest level, voids it.
struct RewardGroupConfig final : IRewardData {
    std::vector<std::shared_ptr<const IRewardData>> rewards;

    [[nodiscard]] RewardEventPtr CreateEvent(int count) const override;

    REFLECT(RewardGroupConfig, (IRewardData), rewards)
};

}  // namespace GameMeta
