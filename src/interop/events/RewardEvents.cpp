/*
 * Runs the daily rewards, the log-in and grouped rewards. A check-in opens one day at a time by
 * raising `CurrentRewardDayIndex`, claims pay the days up to that index and mark them in
 * `RewardDaysClaimInfo`, and once the last day is open and all are claimed the next check-in
 * starts the cycle over. Logging in tries to end an open run and then attempts such a check-in.
 * Time comes from the event itself or, if it carries none, from the server clock.
 */
#include "interop/events/RewardEvents.h"

#include "interop/events/LocationLevelEvents.h"
#include "interop/rules/EventContext.h"
#include "interop/rules/RewardsModelConfig.h"
#include "interop/rules/RulesCheck.h"
#include "interop/rules/ServerTimeService.h"

namespace Ostrevan {
namespace {

constexpr TimeSpan ROW_BREAK = TimeSpan::FromDays(2);

DateTime ServerNow() {
    // An installed context goes first, so events run under one follow its clock.
    if (const EventContext* context = EventContext::Installed()) return context->ServerTime().ServerDateTime();
    return Corvantis::ServiceLocator<ServerTimeService>::Get().ServerDateTime();
}

DateTime TimeOf(const IncrementDailyRewardEvent& changeEvent) {
    return changeEvent.acceptedTime == DateTime() ? ServerNow() : changeEvent.acceptedTime;
}

bool IsClaimable(const DailyRewardsGameModel& rewards, int dayIndex) {
    // The range test comes first because a later one indexes the array. The config is tested as
    // well, as its list of days may differ in length from the model's.
    return IsIndexOf(dayIndex, rewards.RewardDaysClaimInfo) && dayIndex <= rewards.DailyReward.CurrentRewardDayIndex &&
           !rewards.RewardDaysClaimInfo[dayIndex].IsClaimed() &&
           IsIndexOf(dayIndex, RewardsModelConfig::Current().rewardDays);
}

void ExecuteRewardClaim(GameModel& model, int dayIndex) {
    // The choice is given the model, so it is made before the rewards and the claim counters
    // change it.
    const DayRewards day = RewardsModelConfig::Current().GetDailyRewardIds(model, dayIndex);
    RewardsModelConfig::ExecuteRewards(model, day.rewards);

    RewardClaimInfo& info = model.DailyRewardsGameModel.RewardDaysClaimInfo[dayIndex];
    if (day.isRegular) {
        info.claimState.Add(RewardClaimType::RegularClaimed);
        info.regularRewardsClaimed = WrappingAdd(info.regularRewardsClaimed, 1);
    }
    // Not an `else`: a day may pay both kinds in one claim, and each is marked and counted by
    // itself.
    if (day.isOneShot) {
        info.claimState.Add(RewardClaimType::OneShotClaimed);
        ++info.oneShotRewardsClaimed;
    }
}

void StartNewCycle(DailyRewardsGameModel& rewards) {
    const auto& days = RewardsModelConfig::Current().rewardDays;
    for (int day = 0; day < std::min(CountOf(days), rewards.GetRewardDaysClaimInfoCount()); ++day) {
        RewardClaimInfo& info = rewards.RewardDaysClaimInfo[day];
        info.claimState = {};
        // Kept from cycle to cycle until it reaches the number of packs: with three packs, 1 and 2
        // stay and 3 goes back to 0.
        if (info.regularRewardsClaimed >= CountOf(days[day].rewardPacks)) info.regularRewardsClaimed = 0;
    }
    rewards.DailyReward.CurrentRewardDayIndex = 0;
}

}  // namespace

bool ClaimDailyRewardEvent::Try(const GameModel& model) const {
    return IsClaimable(model.DailyRewardsGameModel, rewardDayIndex);
}

void ClaimDailyRewardEvent::ApplyExecute(GameModel& model) const {
    ExecuteRewardClaim(model, rewardDayIndex);
}

bool ClaimAllDailyRewardsEvent::Try(const GameModel& model) const {
    for (int day = 0; day < model.DailyRewardsGameModel.GetRewardDaysClaimInfoCount(); ++day) {
        if (IsClaimable(model.DailyRewardsGameModel, day)) return true;
    }
    return false;
}

void ClaimAllDailyRewardsEvent::ApplyExecute(GameModel& model) const {
    for (int day = 0; day < model.DailyRewardsGameModel.GetRewardDaysClaimInfoCount(); ++day) {
        // Each day passes through its own test, so claimed and unopened days are skipped.
        ClaimDailyRewardEvent(day).TryExecute(model);
    }
}

IncrementDailyRewardEvent IncrementDailyRewardEvent::Now() {
    return IncrementDailyRewardEvent(ServerNow());
}

bool IncrementDailyRewardEvent::Try(const GameModel& model) const {
    const DailyRewardsGameModel& rewards = model.DailyRewardsGameModel;
    const DailyReward& checkIn = rewards.DailyReward;
    if (checkIn.CheckingDate == DateTime()) return true;
    // Compares dates and not hours: 23:59 and then 00:01 is a new day. An earlier date is refused
    // too.
    if (TimeOf(*this).Date() <= checkIn.CheckingDate.Date()) return false;

    const int dayCount = CountOf(RewardsModelConfig::Current().rewardDays);
    if (rewards.GetRewardDaysClaimInfoCount() != dayCount) return false;
    return checkIn.CurrentRewardDayIndex < dayCount - 1 ||
           std::ranges::all_of(rewards.RewardDaysClaimInfo, &RewardClaimInfo::IsClaimed);
}

void IncrementDailyRewardEvent::ApplyExecute(GameModel& model) const {
    DailyReward& checkIn = model.DailyRewardsGameModel.DailyReward;
    const DateTime now = TimeOf(*this);
    // Measures elapsed time from the old date, so it must come before the next line. From Monday
    // 23:00, Wednesday 22:00 is 47 hours and continues the row, while Wednesday 23:00 is 48 and
    // restarts it at 1.
    checkIn.CheckingInRow = now - checkIn.CheckingDate >= ROW_BREAK ? 1 : WrappingAdd(checkIn.CheckingInRow, 1);
    checkIn.CheckingDate = now;

    // With seven days, index 5 moves to 6, and 6 starts over at 0.
    if (checkIn.CurrentRewardDayIndex < CountOf(RewardsModelConfig::Current().rewardDays) - 1) {
        ++checkIn.CurrentRewardDayIndex;
    } else {
        StartNewCycle(model.DailyRewardsGameModel);
    }
}

LogInEvent LogInEvent::Now() {
    return LogInEvent(ServerNow());
}

bool LogInEvent::Try(const GameModel&) const {
    return true;
}

void LogInEvent::ApplyExecute(GameModel& model) const {
    // A refusal here doesn't keep the check-in below from being tried.
    EndActiveLevelEvent().TryExecute(model);
    IncrementDailyRewardEvent(acceptedTime).TryExecute(model);
}

bool RewardGroupEvent::Try(const GameModel& model) const {
    // Each member is tested against the same model, without the effects of those before it.
    return std::ranges::all_of(rewards, [&model](const auto& reward) { return Require(reward).Try(model); });
}

void RewardGroupEvent::CheckReward(RulesCheck& check) const {
    check.Expect(rewards.Length() > 0, "rewards", "A group gives at least one reward.");
    const RulesCheck::Step list(check, "rewards");
    for (size_t i = 0; i < rewards.size(); ++i) {
        const RulesCheck::Step at(check, i);
        Require(rewards[i]).CheckReward(check);
    }
}

bool RewardGroupEvent::GivesTheSame(const RewardGroupEvent& other) const {
    const auto same = [](const auto& left, const auto& right) { return Require(left).ModelEquals(right.get()); };
    return std::ranges::equal(rewards, other.rewards, same) && Count() == other.Count();
}

void RewardGroupEvent::OnAfterDeserialize() const {
    // Stops a null at loading, before the members are used.
    if (std::ranges::count(rewards, nullptr) > 0) throw FormatException("A reward of the group is null.");
}

void RewardGroupEvent::ApplyExecute(GameModel& model) const {
    // `Count` isn't used: a group with a `Count` of 3 still pays each member once.
    for (const auto& reward : rewards) Require(reward).Execute(model);
}

}  // namespace Ostrevan
