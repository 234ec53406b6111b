/*
 * Fills an event's parameters with facts about the running battle, the squad and the player's
 * resources. Each group reads the current state through the service locator or the game model and
 * writes into the set that the caller passes, so groups can be combined freely before sending.
 * Repeated items get an index in front of the parameter name, and times are reduced to buckets so
 * that reports have few distinct values.
 */
#include "game/analytics/aggregators/BaseGameAnalyticsAggregator.h"

#include "corvantis/extensions/FloatMathExt.h"
#include "corvantis/world/World.h"
#include "game/analytics/aggregators/AnalyticsConsts.h"
#include "game/battle/setup/SettingsStatePart.h"
#include "game/battle/squad/GameStatisticsStatePart.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/time/TimeStatePart.h"
#include "game/battle/upgrades/PlayerUpgradeStatePart.h"
#include "game/client/CharacterService.h"
#include "game/config/common/IUpgradeConfig.h"
#include "game/config/levels/LevelConfig.h"
#include "game/config/meta/PlayerCharacterConfig.h"
#include "game/config/meta/ResourcesMetaSettingsConfig.h"
#include "game/meta/legacy/MetaGame_InventoryManager.h"
#include "generic/text/TimeExt.h"
#include "interop/events/LocationLevelEvents.h"
#include "interop/model/GameModel.h"

using namespace Corvantis;
using namespace GameLogic;
using namespace GameMeta;

namespace Game {

using namespace AnalyticsConsts;

namespace {

const GameStatisticsStatePart& Statistics() {
    return ServiceLocator<GameStatisticsStatePart>::Require();
}

const MetaGame_InventoryManager& Inventory() {
    return ServiceLocator<MetaGame_InventoryManager>::Get();
}

}  // namespace

// Two members give "0_CharacterName" and "1_CharacterName" in the order of the squad's settings.
// Health is one value for the whole squad and has no index.
void BaseGameAnalyticsAggregator::AddSquadInfo(Parameters& parameters) {
    const CharacterService& characters = ServiceLocator<CharacterService>::Get();
    int index = 0;
    for (const SquadCharacterSettings& member : ServiceLocator<SettingsStatePart>::Require().playerSquad) {
        parameters.Set(GetParameterNameWithIndex(CHARACTER_NAME, index++),
                       characters[member.characterIndex].MetaConfig().Name());
    }
    const SquadData& squad = ServiceLocator<PlayerStatePart>::Require().squadData;
    parameters.Set(HEALTH, squad.squadStats.Read(StatType::Health).GetStatValue());
}

void BaseGameAnalyticsAggregator::AddSquadLevel(Parameters& parameters) {
    // Sent as text, not as a number; a change of type would reach the reports.
    parameters.Set(SQUAD_LEVEL, std::to_string(ServiceLocator<PlayerExperienceStatePart>::Require().CurrentLevel()));
}

void BaseGameAnalyticsAggregator::AddSpellInfo(Parameters& parameters, const UpgradeStatus& status) {
    parameters.Set(UPGRADE_CONFIG_NAME, status.UpgradeConfig().ConfigName());
    parameters.Set(UPGRADE_LEVEL, status.CurrentCoreLevel());
}

// Fills a separate set through the plain overload and copies it under indexed names. A parameter
// added there is thus indexed here too, and plain names already in `parameters` stay untouched.
// Index 2 gives "2_UpgradeConfigName" and "2_UpgradeLevel".
void BaseGameAnalyticsAggregator::AddSpellInfo(Parameters& parameters, const UpgradeStatus& status, int index) {
    Parameters plain;
    AddSpellInfo(plain, status);
    for (const auto& [name, value] : plain) parameters.Set(GetParameterNameWithIndex(name, index), value);
}

void BaseGameAnalyticsAggregator::AddLearnedSpellsInfo(Parameters& parameters) {
    // Spells count from 1, unlike squad members and resources, which count from 0.
    int index = 1;
    for (const auto& status : ServiceLocator<PlayerUpgradeStatePart>::Require().GetLearnedSpells()) {
        AddSpellInfo(parameters, *status, index++);
    }
}

void BaseGameAnalyticsAggregator::AddReceivedDamage(Parameters& parameters) {
    parameters.Set(RECEIVED_DAMAGE, Statistics().ReceivedDamage());
}

void BaseGameAnalyticsAggregator::AddPickedUpHealCount(Parameters& parameters) {
    parameters.Set(PICKED_UP_HEAL_COUNT, Statistics().PickedUpHealCount());
}

void BaseGameAnalyticsAggregator::AddPickedUpExperienceCount(Parameters& parameters) {
    parameters.Set(PICKED_UP_EXPERIENCE_COUNT, Statistics().PickedUpExperienceCount());
}

void BaseGameAnalyticsAggregator::AddEnemiesDefeatedCount(Parameters& parameters) {
    parameters.Set(ENEMIES_DEFEATED_COUNT, Statistics().EnemiesDefeatedCount());
}

void BaseGameAnalyticsAggregator::AddLastHitCharacterId(Parameters& parameters) {
    parameters.Set(LAST_HIT_CHARACTER_ID, Statistics().LastHitCharacterId());
}

// The world's clock and the battle's TimeStatePart are read separately, so the two buckets can
// differ.
void BaseGameAnalyticsAggregator::AddGameInfo(Parameters& parameters) {
    parameters.Set(GAME_TIME, TimeToString(Require(World::Instance(), "battle").Time()));
    parameters.Set(GAME_EVENT_TIME, TimeToString(ServiceLocator<TimeStatePart>::Require().Time()));
    parameters.Set(LEVEL_NAME, ServiceLocator<const LevelConfig>::Require().Name());
}

// Picked-up items and the last hit are not included; an event that wants them adds those groups
// itself.
void BaseGameAnalyticsAggregator::AddBattleResult(Parameters& parameters) {
    AddSquadLevel(parameters);
    AddLearnedSpellsInfo(parameters);
    AddReceivedDamage(parameters);
    AddEnemiesDefeatedCount(parameters);
}

void BaseGameAnalyticsAggregator::AddRevivePossibility(Parameters& parameters) {
    // Needs a game model, since RequireGameModel comes before the question itself.
    parameters.Set(IS_REVIVE_POSSIBLE, Ostrevan::RevivePlayerEvent().Try(GameModelHandler::RequireGameModel()));
}

void BaseGameAnalyticsAggregator::AddHardCurrency(Parameters& parameters) {
    parameters.Set(HARD_CURRENCY, std::to_string(Inventory().GetStatisticHardCurrencyCount()));
}

void BaseGameAnalyticsAggregator::AddCollectedResources(Parameters& parameters) {
    const auto& activeLevel = GameModelHandler::RequireGameModel().LocationLevelsGameModel.ActiveLevel;
    // Without an active level the parameters stay as they were, but the game model itself must
    // exist.
    if (!activeLevel) return;

    const ResourcesMetaSettingsConfig& settings = Inventory().GetResourcesMetaSettingsConfig();
    int index = 0;
    for (const auto& [resource, count] : activeLevel->ReadCollectedResources()) {
        parameters.Set(GetParameterNameWithIndex(RESOURCE_NAME, index),
                       settings.GetResourceConfig(resource.gameConfigId).Name());
        parameters.Set(GetParameterNameWithIndex(RESOURCE_COUNT, index), count);
        // Moves on after both parameters are set, so a resource's name and count carry the same
        // index.
        ++index;
    }
}

void BaseGameAnalyticsAggregator::AddExecutionInterval(Parameters& parameters, float interval) {
    parameters.Set(EXECUTION_INTERVAL, IntervalToString(interval));
}

void BaseGameAnalyticsAggregator::AddScreenTime(Parameters& parameters, float duration) {
    // A label made from the duration, unlike the bucketed battle times.
    parameters.Set(SCREEN_TIME, Generic::TimeExt::ToLabel(duration, /*useSpace=*/false));
}

// The index comes first in the result although it is the second argument.
std::string BaseGameAnalyticsAggregator::GetParameterNameWithIndex(std::string_view name, int index) {
    return Text::Format("{0}_{1}", index, name);
}

// For 12 and a width of 5, 12 / 5 = 2.4 is reduced to 2, so the bucket runs from 10 to 15. A value
// on a border belongs to the upper bucket: 15 gives 15 to 20. The width must not be 0.
std::string BaseGameAnalyticsAggregator::FromToString(float value, float width) {
    const float from = static_cast<float>(Saturate(value / width)) * width;
    return FloatMathExt::FromToString(from, from + width);
}

// Both texts may stand anywhere in the id. "Shop_window_shown" matches "Shop", and so would
// "ShopOffer_window_shown"; "Shop_window_hidden" does not. An empty `window` matches every id that
// has the shown suffix.
bool BaseGameAnalyticsAggregator::IsWindowShown(std::string_view eventId, std::string_view window) {
    return eventId.find(AnalyticsEventType::WINDOW_SHOWN) != eventId.npos && eventId.find(window) != eventId.npos;
}

}  // namespace Game
