/*
 * Holds the spellings under which analytics events and their parameters are sent, so that the
 * aggregators share them instead of repeating literals. An aggregator passes an event name
 * together with pairs of parameter name and value, and some parameter names first get an index in
 * front, as in "0_CharacterName".
 */
#pragma once

// Reports outside the game are built on these spellings: add names, and never change one.

namespace Game::AnalyticsEventType {

inline constexpr const char* INSTALL_INFO = "InstallInfo";
inline constexpr const char* NOTIFICATION_INTENT = "NotificationIntent";
inline constexpr const char* START_CHECK_CONNECTION = "StartCheckConnection";
// The string is what gets sent, so the spelling of the constant itself has no effect on reports.
inline constexpr const char* CHECKC_ONNECTION_WAITING = "CheckConnectionWaiting";
inline constexpr const char* END_CHECK_CONNECTION = "EndCheckConnection";
inline constexpr const char* SIGN_IN_START = "SignInStart";
// Repeated while a sign-in lasts, with the duration so far; one sign-in can therefore yield
// several of these or none.
inline constexpr const char* SIGN_IN_WAITING = "SignInWaiting";
inline constexpr const char* SIGN_IN_END = "SignInEnd";
inline constexpr const char* GAME_STARTED = "GameStarted";
inline constexpr const char* GAME_ENDED = "GameEnded";
inline constexpr const char* PLAYER_CHARACTER_DEATH = "PlayerCharacterDeath";
inline constexpr const char* PLAYER_CHARACTER_REVIVE = "PlayerCharacterRevive";
inline constexpr const char* PLAYER_CHARACTER_SURRENDER = "PlayerCharacterSurrender";
inline constexpr const char* CHANGE_CHARACTER_ATTEMPT = "ChangeCharacterAttempt";
inline constexpr const char* LEVEL_UP_SPELL_SELECTED = "LevelUpSpellSelected";
inline constexpr const char* LEVEL_UP_SPELLS_REFRESHED = "LevelUpSpellsRefreshed";
inline constexpr const char* VICTORY = "Victory";
inline constexpr const char* DEFEAT = "Defeat";

// These follow the id of a screen or window, and "_".
inline constexpr const char* SCREEN_SHOWN = "screen_shown";
// BaseGameAnalyticsAggregator::IsWindowShown looks for this text inside event ids.
inline constexpr const char* WINDOW_SHOWN = "window_shown";
inline constexpr const char* WINDOW_HIDDEN = "window_hidden";

}  // namespace Game::AnalyticsEventType

/// The names of parameters.
namespace Game::AnalyticsConsts {

// The lower-case names stand beside capitalised ones, and that difference is part of the spelling.
inline constexpr const char* ID = "id";
inline constexpr const char* NAME = "name";
inline constexpr const char* SCREEN_TIME = "screen_time";
inline constexpr const char* INSTALL_REFERRER = "InstallReferrer";
inline constexpr const char* INSTALL_PACKAGE_NAME = "InstallPackageName";
inline constexpr const char* NOTIFICATION_NAME = "NotificationName";
inline constexpr const char* SUCCESS = "Success";
// The inverse of the connection's success when a sign-in ends.
inline constexpr const char* IS_IGNORE_SERVER = "IsIgnoreServer";
inline constexpr const char* IS_ANON = "IsAnon";
inline constexpr const char* IS_SILENT = "IsSilent";
// For sign-ins and connection checks this is the unscaled clock at the start, while DURATION is
// the unscaled time since then.
inline constexpr const char* TIME = "Time";
inline constexpr const char* DURATION = "Duration";
// Sent as a bucket such as "10-15", not as a number, and so is GAME_EVENT_TIME, which comes from
// another clock.
inline constexpr const char* GAME_TIME = "GameTime";
inline constexpr const char* GAME_EVENT_TIME = "GameEventTime";
inline constexpr const char* LEVEL_NAME = "LevelName";
inline constexpr const char* HEALTH = "Health";
inline constexpr const char* CHARACTER_NAME = "CharacterName";
inline constexpr const char* SQUAD_LEVEL = "SquadLevel";
inline constexpr const char* EXECUTION_INTERVAL = "ExecutionInterval";
inline constexpr const char* IS_CHARACTER_CHANGED = "IsCharacterChanged";
inline constexpr const char* IS_SPELL_CASTED = "IsSpellCasted";
// Shares its index with RESOURCE_COUNT: "0_ResourceCount" belongs to "0_ResourceName".
inline constexpr const char* RESOURCE_NAME = "ResourceName";
inline constexpr const char* RESOURCE_COUNT = "ResourceCount";
// Stands plain for a single spell, or with an index when several spells are listed.
inline constexpr const char* UPGRADE_CONFIG_NAME = "UpgradeConfigName";
inline constexpr const char* UPGRADE_LEVEL = "UpgradeLevel";
inline constexpr const char* RECEIVED_DAMAGE = "ReceivedDamage";
inline constexpr const char* PICKED_UP_HEAL_COUNT = "PickedUpHealCount";
inline constexpr const char* PICKED_UP_EXPERIENCE_COUNT = "PickedUpExperienceCount";
inline constexpr const char* ENEMIES_DEFEATED_COUNT = "EnemiesDefeatedCount";
inline constexpr const char* LAST_HIT_CHARACTER_ID = "LastHitCharacterId";
inline constexpr const char* IS_REVIVE_POSSIBLE = "IsRevivePossible";
inline constexpr const char* HARD_CURRENCY = "HardCurrency";

}  // namespace Game::AnalyticsConsts
