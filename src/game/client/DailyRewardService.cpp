/*
 * Moves a player through a cycle of reward days and claims them, with the player's model as the
 * one record of progress. Each change is sent to the model as an event, and the days it touched
 * are announced once it is accepted, so listeners read the new state. The claiming methods share
 * one verdict, ClaimErrorOf.
 */
#include "game/client/DailyRewardService.h"

#include <algorithm>

#include "game/client/Verdict.h"
#include "game/meta/holder/GameModelHandler.h"
#include "generic/events/EngineEventHandler.h"
#include "interop/events/RewardEvents.h"
#include "interop/rules/RewardsModelConfig.h"

using namespace GameMeta;
using namespace Ostrevan;

namespace Game {
namespace {

const DailyReward& SharedDailyReward() {
    return GameModelHandler::RequireGameModel().DailyRewardsGameModel.DailyReward;
}

}  // namespace

DailyRewardService::DailyRewardService() : _days(CountOf(RewardsModelConfig::Current().rewardDays)) {
    // Nobody can listen to this service or its days yet, so what this first try announces goes
    // unheard.
    TryIncrementDailyReward();
    _focus = Generic::EngineEventHandler::ApplicationFocusEvent().Subscribe(
        this, &DailyRewardService::TryIncrementDailyReward);
}

const RewardDayClientModel* DailyRewardService::Current() const {
    return _days.Find(SharedDailyReward().CurrentRewardDayIndex);
}

TimeSpan DailyRewardService::RemainingTimeToNextReward() const {
    return SharedDailyReward().CheckingDate + TimeSpan::FromDays(1) - DateTime::UtcNow();
}

bool DailyRewardService::CanClaim(const RewardDayClientModel& model, ClaimErrorCode* errorCode) const {
    return Internal::Report(ClaimErrorOf(model), errorCode);
}

bool DailyRewardService::CanAnyClaim() const {
    return std::ranges::any_of(_days, [this](const RewardDayClientModel& day) { return CanClaim(day); });
}

bool DailyRewardService::Claim(const RewardDayClientModel& model) {
    Internal::Demand(ClaimErrorOf(model), "Error on claim day rewards by index [ {0} ] (code: {1})", model.Index());
    if (!GameModelHandler::SendEvent(ClaimDailyRewardEvent(model.Index()))) return false;
    Announce(model);
    return true;
}

// A day that cannot be claimed counts as success and is passed over, so with nothing to claim the
// result is true.
bool DailyRewardService::ClaimAll() {
    return std::ranges::all_of(_days, [this](const RewardDayClientModel& day) { return !CanClaim(day) || Claim(day); });
}

DailyRewardService::ClaimErrorCode DailyRewardService::ClaimErrorOf(const RewardDayClientModel& model) const {
    using enum ClaimErrorCode;
    // Tested before the order, so a claimed day reports Claimed wherever the current day is. With
    // current index 2, unclaimed days 0 to 2 give None and day 3 is refused; with no current day,
    // so are all the unclaimed.
    if (model.IsClaimed()) return Claimed;
    const RewardDayClientModel* current = Current();
    return current && model.Index() <= current->Index() ? None : NotAvailableByOrderDay;
}

void DailyRewardService::TryIncrementDailyReward() {
    // Must come first, since the reads below require a model.
    if (!GameModelHandler::IsSetUpped()) return;
    const int before = std::max(SharedDailyReward().CurrentRewardDayIndex, 0);
    if (!GameModelHandler::SendEvent(IncrementDailyRewardEvent::Now())) return;

    const int after = std::min(SharedDailyReward().CurrentRewardDayIndex, _days.Length() - 1);
    // The old day is announced along with the new: going from 2 to 3 announces both, and from -1
    // to 0 just day 0. When a new cycle takes the index from 6 to 0, the loop makes no pass.
    for (int index = before; index <= after; ++index) Announce(_days[index]);
}

void DailyRewardService::Announce(const RewardDayClientModel& day) const {
    day.InvokeUpdated();
    Updated.Invoke(day);
}

}  // namespace Game
