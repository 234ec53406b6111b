#pragma once

#include <optional>

#include "game/analytics/aggregators/BaseGameAnalyticsAggregator.h"

namespace GameLogic {
struct LevelUpSelectedUpgradeMessage;
}
namespace GameUI {
struct AttemptClickToActiveSpellMessage;
}

/// The aggregators for battles. The moments that they keep are unscaled, and last from one battle into the next.
namespace Game {

/// Reports the start and the end of each battle.
class CoreAnalyticsAggregator final : public BaseGameAnalyticsAggregator {
private:
    void OnInitialize() override;

    void OnGameStart() const;
    void OnBeforeGameEnd() const;

    REFLECT(CoreAnalyticsAggregator, (AnalyticsAggregator))
};

/// Reports the picks and re-rolls of upgrades, and how long the player took over them.
class LevelUpAnalyticsAggregator final : public BaseGameAnalyticsAggregator {
private:
    void OnInitialize() override;
    void OnBeforeSend(const std::string& id, Parameters&) override;

    void OnUpgradeSelected(const GameLogic::LevelUpSelectedUpgradeMessage& message);
    void OnSpellsRefreshed() const;

    /// The last opening of a level-up screen, or the last pick. A re-roll leaves it.
    std::optional<float> _spellRerollShowTime;

    REFLECT(LevelUpAnalyticsAggregator, (AnalyticsAggregator))
};

/// Reports the squad's death, the defeat screen, and the revive or surrender that follows.
class PlayerCharacterAnalyticsAggregator final : public BaseGameAnalyticsAggregator {
private:
    void OnInitialize() override;
    void OnBeforeSend(const std::string& id, Parameters&) override;

    void OnDeath() const;
    void OnRevive() const;
    void OnSurrender() const;

    std::optional<float> _defeatWindowOpenTime;

    REFLECT(PlayerCharacterAnalyticsAggregator, (AnalyticsAggregator))
};

/// Reports presses of the active spell's button. One that did nothing counts only if it comes some time after the last
/// one reported, and so never as the first.
class PlayerSpellAnalyticsAggregator final : public BaseGameAnalyticsAggregator {
private:
    static constexpr float SPAM_THRESHOLD = 0.15f;

    void OnInitialize() override;

    void OnAttempt(const GameUI::AttemptClickToActiveSpellMessage& message);

    std::optional<float> _lastChangeCharacterAttemptGameTime;

    REFLECT(PlayerSpellAnalyticsAggregator, (AnalyticsAggregator))
};

/// Reports a victory as its screen opens, and puts the same result on that screen's own event.
class VictoryAnalyticsAggregator final : public BaseGameAnalyticsAggregator {
private:
    void OnBeforeSend(const std::string& id, Parameters& screenParameters) override;

    REFLECT(VictoryAnalyticsAggregator, (AnalyticsAggregator))
};

}  // namespace Game
