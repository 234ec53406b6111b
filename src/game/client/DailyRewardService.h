#pragma once

#include "game/client/ClientModelList.h"
#include "game/client/RewardDayClientModel.h"

namespace Game {

/// The cycle of reward days. It opens the next day itself when one is due: as it is made, and whenever the game regains
/// focus. It is made and used like the `CharacterService`.
class DailyRewardService {
public:
    enum class ClaimErrorCode { None, Claimed, NotAvailableByOrderDay };
    REFLECT_NESTED_ENUM(ClaimErrorCode, None, Claimed, NotAvailableByOrderDay)

    /// After the day's own event. The start of a new cycle raises neither.
    Event<const RewardDayClientModel&> Updated;

    DailyRewardService();
    DailyRewardService(const DailyRewardService&) = delete;

    void Dispose() { _focus.Dispose(); }

    [[nodiscard]] const ClientModelList<RewardDayClientModel>& Days() const { return _days; }
    /// The last day opened, or null.
    [[nodiscard]] const RewardDayClientModel* Current() const;
    /// Until 24 hours after that day was opened, by the device's clock; it may be negative. The next day itself opens
    /// by the calendar, and so usually sooner.
    [[nodiscard]] TimeSpan RemainingTimeToNextReward() const;

    /// Any day up to the current one can be claimed, missed ones too.
    bool CanClaim(const RewardDayClientModel& model, ClaimErrorCode* errorCode = nullptr) const;
    [[nodiscard]] bool CanAnyClaim() const;
    bool Claim(const RewardDayClientModel& model);
    /// Stops, with false, at the first claim that the model refuses.
    bool ClaimAll();

private:
    [[nodiscard]] ClaimErrorCode ClaimErrorOf(const RewardDayClientModel& model) const;
    void TryIncrementDailyReward();
    void Announce(const RewardDayClientModel& day) const;

    ClientModelList<RewardDayClientModel> _days;
    Subscription _focus;
};

}  // namespace Game
