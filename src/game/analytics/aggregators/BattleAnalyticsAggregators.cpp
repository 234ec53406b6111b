/*
 * Turns world events, battle messages and window openings into analytics events. The handlers
 * hooked up in `OnInitialize` fill a `Parameters` of their own and move it into `Send`.
 * `OnBeforeSend` sees outgoing events by id: an opened level-up or defeat window starts a clock,
 * and an opened defeat or victory window leads to an event with the battle's result. Later
 * handlers subtract the stored moment from `UnscaledTime()`, and leave the duration out while none
 * is stored.
 */
#include "game/analytics/aggregators/BattleAnalyticsAggregators.h"

#include "corvantis/world/World.h"
#include "engine/scene/Time.h"
#include "game/analytics/aggregators/AnalyticsConsts.h"
#include "game/battle/upgrades/UpgradeSelector.h"
#include "game/messages/Messages.h"

using namespace GameLogic;
using namespace GameUI;

namespace Game {

using namespace AnalyticsEventType;
using Corvantis::World;
using Engine::Time::UnscaledTime;

void CoreAnalyticsAggregator::OnInitialize() {
    Keep(World::OnGameStartEvent().Subscribe(this, &CoreAnalyticsAggregator::OnGameStart));
    Keep(World::OnBeforeGameEndEvent().Subscribe(this, &CoreAnalyticsAggregator::OnBeforeGameEnd));
}

void CoreAnalyticsAggregator::OnGameStart() const {
    Parameters parameters;
    AddSquadInfo(parameters);
    Send(GAME_STARTED, std::move(parameters));
}

void CoreAnalyticsAggregator::OnBeforeGameEnd() const {
    Parameters parameters;
    AddPickedUpHealCount(parameters);
    AddPickedUpExperienceCount(parameters);
    AddCollectedResources(parameters);
    Send(GAME_ENDED, std::move(parameters));
}

void LevelUpAnalyticsAggregator::OnInitialize() {
    Subscribe<LevelUpSelectedUpgradeMessage>({this, &LevelUpAnalyticsAggregator::OnUpgradeSelected});
    Subscribe<LevelUpSpellsRefreshedMessage>([this](const auto&) { OnSpellsRefreshed(); });
}

void LevelUpAnalyticsAggregator::OnBeforeSend(const std::string& id, Parameters&) {
    // A new opening overwrites the time of an earlier pick, so the wait between two level-ups does
    // not count as time spent choosing.
    if (IsWindowShown(id, "LevelUp")) _spellRerollShowTime = UnscaledTime();
}

void LevelUpAnalyticsAggregator::OnUpgradeSelected(const LevelUpSelectedUpgradeMessage& message) {
    // Read once, so that this interval ends at the very moment the next one starts. Opened at 100
    // s with picks at 104 s and 107 s, the screen gives intervals of 4 s and 3 s.
    const float now = UnscaledTime();
    Parameters parameters;
    AddSpellInfo(parameters, message.Status());
    if (_spellRerollShowTime) AddExecutionInterval(parameters, now - *_spellRerollShowTime);
    AddSquadLevel(parameters);
    Send(LEVEL_UP_SPELL_SELECTED, std::move(parameters));
    _spellRerollShowTime = now;
}

// Leaves the clock alone, so times add up over re-rolls: after an opening at 100 s, refreshes at
// 102 s and 105 s report 2 s and 5 s.
void LevelUpAnalyticsAggregator::OnSpellsRefreshed() const {
    Parameters parameters;
    AddSquadLevel(parameters);
    if (_spellRerollShowTime) AddScreenTime(parameters, UnscaledTime() - *_spellRerollShowTime);
    Send(LEVEL_UP_SPELLS_REFRESHED, std::move(parameters));
}

void PlayerCharacterAnalyticsAggregator::OnInitialize() {
    Subscribe<PlayerDeathMessage>([this](const auto&) { OnDeath(); });
    Subscribe<PlayerReviveMessage>([this](const auto&) { OnRevive(); });
    Subscribe<PlayerSurrenderMessage>([this](const auto&) { OnSurrender(); });
}

void PlayerCharacterAnalyticsAggregator::OnBeforeSend(const std::string& id, Parameters&) {
    if (!IsWindowShown(id, "Defeat")) return;
    _defeatWindowOpenTime = UnscaledTime();
    Parameters parameters;
    AddBattleResult(parameters);
    Send(DEFEAT, std::move(parameters));
}

void PlayerCharacterAnalyticsAggregator::OnDeath() const {
    Parameters parameters;
    AddSquadInfo(parameters);
    AddSquadLevel(parameters);
    Send(PLAYER_CHARACTER_DEATH, std::move(parameters));
}

void PlayerCharacterAnalyticsAggregator::OnRevive() const {
    Parameters parameters;
    AddSquadLevel(parameters);
    Send(PLAYER_CHARACTER_REVIVE, std::move(parameters));
}

void PlayerCharacterAnalyticsAggregator::OnSurrender() const {
    Parameters parameters;
    if (_defeatWindowOpenTime) AddScreenTime(parameters, UnscaledTime() - *_defeatWindowOpenTime);
    AddRevivePossibility(parameters);
    AddHardCurrency(parameters);
    Send(PLAYER_CHARACTER_SURRENDER, std::move(parameters));
}

void PlayerSpellAnalyticsAggregator::OnInitialize() {
    Subscribe<AttemptClickToActiveSpellMessage>({this, &PlayerSpellAnalyticsAggregator::OnAttempt});
}

void PlayerSpellAnalyticsAggregator::OnAttempt(const AttemptClickToActiveSpellMessage& message) {
    const float now = UnscaledTime();
    std::optional<float> interval;
    if (_lastChangeCharacterAttemptGameTime) interval = now - *_lastChangeCharacterAttemptGameTime;
    // Matters only for a press that changed nothing and cast nothing; the other kinds go out
    // however soon they come.
    const bool isDeliberate = interval && *interval >= SPAM_THRESHOLD;
    if (!message.isChanged && !message.isSpellCasted && !isDeliberate) return;

    Parameters parameters;
    if (interval) AddExecutionInterval(parameters, *interval);
    parameters.Set(AnalyticsConsts::IS_CHARACTER_CHANGED, message.isChanged);
    parameters.Set(AnalyticsConsts::IS_SPELL_CASTED, message.isSpellCasted);
    Send(CHANGE_CHARACTER_ATTEMPT, std::move(parameters));
    // Dropped presses return before this and do not move the clock. Idle presses every 0.1 s after
    // a report are therefore not silenced for good: the one at 0.2 s is sent.
    _lastChangeCharacterAttemptGameTime = now;
}

void VictoryAnalyticsAggregator::OnBeforeSend(const std::string& id, Parameters& screenParameters) {
    if (!IsWindowShown(id, "Victory")) return;
    // The result goes in twice because the two events have separate parameters: `screenParameters`
    // belongs to the window's event, the local set to `VICTORY`.
    AddBattleResult(screenParameters);
    Parameters parameters;
    AddBattleResult(parameters);
    Send(VICTORY, std::move(parameters));
}

}  // namespace Game
