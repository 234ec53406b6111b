#pragma once

#include "interop/events/ChangeEvent.h"
#include "runtime/core/DateTime.h"
#include "runtime/core/SharedArray.h"

namespace Ostrevan {

/// Pays one opened day.
class ClaimDailyRewardEvent final : public ChangeEvent<ClaimDailyRewardEvent> {
public:
    ClaimDailyRewardEvent() = default;
    explicit ClaimDailyRewardEvent(int rewardDayIndex)
        : ChangeEvent(EventPriority::Passive), rewardDayIndex(rewardDayIndex) {}

    int rewardDayIndex = 0;

    [[nodiscard]] bool Try(const GameModel& model) const override;

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(ClaimDailyRewardEvent, (IGameModelChangeEvent), rewardDayIndex)
};

/// Pays every opened day that is unclaimed. Trying it tells whether there is one.
class ClaimAllDailyRewardsEvent final : public ChangeEvent<ClaimAllDailyRewardsEvent> {
public:
    [[nodiscard]] bool Try(const GameModel& model) const override;

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(ClaimAllDailyRewardsEvent, (IGameModelChangeEvent))
};

/// Opens the next day, once per calendar day of server time. A new cycle waits until the old one is all claimed.
///
/// One made by `Now` keeps the moment of its sending, so that replaying it after a restart, here or on the backend,
/// decides as its sending did. An empty one, as older versions wrote it, goes by the clock of each try.
class IncrementDailyRewardEvent final : public ChangeEvent<IncrementDailyRewardEvent> {
public:
    IncrementDailyRewardEvent() = default;
    explicit IncrementDailyRewardEvent(DateTime acceptedTime)
        : ChangeEvent(EventPriority::Passive), acceptedTime(acceptedTime) {}
    [[nodiscard]] static IncrementDailyRewardEvent Now();

    /// Server time; the zero date for none, which JSON leaves out.
    DateTime acceptedTime;

    [[nodiscard]] bool Try(const GameModel& model) const override;
    static void Describe(TypeBuilder<IncrementDailyRewardEvent>& type);

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(IncrementDailyRewardEvent, (IGameModelChangeEvent), acceptedTime)
};

/// Ends a run that was left open, and opens the next reward day if one is due, by its time as that event does.
class LogInEvent final : public ChangeEvent<LogInEvent> {
public:
    LogInEvent() = default;
    explicit LogInEvent(DateTime acceptedTime) : ChangeEvent(EventPriority::Passive), acceptedTime(acceptedTime) {}
    [[nodiscard]] static LogInEvent Now();

    /// Server time; the zero date for none, which JSON leaves out.
    DateTime acceptedTime;

    [[nodiscard]] bool Try(const GameModel& model) const override;
    static void Describe(TypeBuilder<LogInEvent>& type);

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(LogInEvent, (IGameModelChangeEvent), acceptedTime)
};

/// Several rewards that are accepted or refused as one. Its `Count` is only for show.
class RewardGroupEvent final : public CountedRewardEvent<RewardGroupEvent, PriorityRule::Transient> {
public:
    RewardGroupEvent() = default;
    RewardGroupEvent(SharedArray<std::shared_ptr<const IGameModelRewardEvent>> rewards, int count,
                     EventPriority eventPriority)
        : CountedRewardEvent(count, eventPriority), rewards(std::move(rewards)) {}

    SharedArray<std::shared_ptr<const IGameModelRewardEvent>> rewards;

    [[nodiscard]] bool Try(const GameModel& model) const override;
    void CheckReward(RulesCheck& check) const override;
    [[nodiscard]] bool GivesTheSame(const RewardGroupEvent& other) const;
    [[nodiscard]] bool IsCopyOf(const RewardGroupEvent& other) const { return this == &other; }

    /// Refuses a group with a missing member.
    void OnAfterDeserialize() const;

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(RewardGroupEvent, (IGameModelRewardEvent), rewards)
};

}  // namespace Ostrevan
