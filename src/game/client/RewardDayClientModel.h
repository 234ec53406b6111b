#pragma once

#include <memory>
#include <span>

#include "interop/model/DailyRewardsGameModel.h"
#include "interop/rules/Reward.h"
#include "runtime/core/Event.h"

namespace Ostrevan {
class RewardsModelConfig;
}

namespace Game {

/// One day of the cycle of rewards. It reads the player's model at each call, and keeps the rules that it was made
/// under.
class RewardDayClientModel {
public:
    /// Listening changes nothing, so holders of a `const` day may.
    mutable Event<const RewardDayClientModel&> Updated;

    explicit RewardDayClientModel(int index);
    RewardDayClientModel(const RewardDayClientModel&) = delete;

    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] Ostrevan::RewardClaimInfo Info() const;
    [[nodiscard]] bool IsClaimed() const { return Info().IsClaimed(); }
    /// What it gives, or gave, in this cycle. They live as long as this day.
    [[nodiscard]] std::span<const Ostrevan::Reward> Rewards() const;

    void InvokeUpdated() const { Updated.Invoke(*this); }

private:
    std::shared_ptr<const Ostrevan::RewardsModelConfig> _config;
    int _index;
};

}  // namespace Game
