#pragma once

#include <memory>

#include "engine/scene/Asset.h"
#include "game/config/common/IIdentifiableConfig.h"
#include "interop/rules/Reward.h"
#include "runtime/core/Exception.h"

namespace Engine {
class Sprite;
}

namespace GameMeta {

enum class RewardRarity { Common, UnCommon, Rare, Legendary };
REFLECT_ENUM(RewardRarity, Common, UnCommon, Rare, Legendary)

/// What a kind of reward gives.
class IRewardData {
public:
    virtual ~IRewardData() = default;

    [[nodiscard]] virtual std::shared_ptr<const Ostrevan::IGameModelRewardEvent> CreateEvent(int count) const = 0;
};

/// A kind of reward, with its look.
struct RewardConfig final : Engine::Asset, GameLogic::IIdentifiableConfig {
    int id = 0;
    const Engine::Sprite* icon = nullptr;
    RewardRarity rarity = RewardRarity::Common;
    std::shared_ptr<const IRewardData> rewardData;

    [[nodiscard]] int Id() const override { return id; }
    void SetId(int newId) override { id = newId; }

    REFLECT(RewardConfig, (Engine::Asset), id, icon, rarity, rewardData)
};

/// An amount of a kind of reward.
struct RewardContainer {
    const RewardConfig* config = nullptr;
    int count = 1;
    /// Whether a daily reward gives it only the first time round.
    bool isOneShot = false;

    [[nodiscard]] Ostrevan::Reward CreateReward() const {
        const RewardConfig& kind = Require(config, "reward");
        return {.rewardTypeId = kind.id, .rewardEvent = Require(kind.rewardData, "reward data").CreateEvent(count)};
    }

    REFLECT(RewardContainer, (), config, count, isOneShot)
};

}  // namespace GameMeta
