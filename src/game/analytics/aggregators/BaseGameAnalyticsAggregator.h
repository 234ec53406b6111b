#pragma once

#include <string>
#include <string_view>

#include "game/meta/holder/StartsWithModel.h"
#include "infrastructure/analytics/AnalyticsAggregator.h"

namespace GameLogic {
class UpgradeStatus;
}

namespace Game {

/// The base of the aggregators for battles, with the groups of parameters that their events share.
/// A group that reads the battle throws when none is running.
class BaseGameAnalyticsAggregator : public GameMeta::StartsWithModel<Infrastructure::AnalyticsAggregator> {
public:
    using Parameters = Infrastructure::AnalyticsParameters;

    /// The widths of buckets, in seconds.
    static constexpr float INTERVAL_ROUND = 5;
    static constexpr float TIME_ROUND = 5;

    /// The characters' names, counted from 0, and the squad's health.
    static void AddSquadInfo(Parameters& parameters);
    static void AddSquadLevel(Parameters& parameters);
    static void AddSpellInfo(Parameters& parameters, const GameLogic::UpgradeStatus& status);
    static void AddSpellInfo(Parameters& parameters, const GameLogic::UpgradeStatus& status, int index);
    /// Counted from 1.
    static void AddLearnedSpellsInfo(Parameters& parameters);
    static void AddReceivedDamage(Parameters& parameters);
    static void AddPickedUpHealCount(Parameters& parameters);
    static void AddPickedUpExperienceCount(Parameters& parameters);
    static void AddEnemiesDefeatedCount(Parameters& parameters);
    static void AddLastHitCharacterId(Parameters& parameters);
    /// The battle's two clocks and its level.
    static void AddGameInfo(Parameters& parameters);
    /// What a victory and a defeat both report.
    static void AddBattleResult(Parameters& parameters);

    static void AddRevivePossibility(Parameters& parameters);
    static void AddHardCurrency(Parameters& parameters);
    /// Counted from 0; nothing once the run has been paid out.
    static void AddCollectedResources(Parameters& parameters);

    static void AddExecutionInterval(Parameters& parameters, float interval);
    static void AddScreenTime(Parameters& parameters, float duration);

    /// "0_CharacterName"
    [[nodiscard]] static std::string GetParameterNameWithIndex(std::string_view name, int index);
    /// The bucket in which the value lies, such as "10-15".
    [[nodiscard]] static std::string FromToString(float value, float width);
    [[nodiscard]] static std::string IntervalToString(float value) { return FromToString(value, INTERVAL_ROUND); }
    [[nodiscard]] static std::string TimeToString(float value) { return FromToString(value, TIME_ROUND); }

protected:
    /// Whether the event tells of the opening of a window whose id **contains** that text.
    [[nodiscard]] static bool IsWindowShown(std::string_view eventId, std::string_view window);
};

}  // namespace Game
