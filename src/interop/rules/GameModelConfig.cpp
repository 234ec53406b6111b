/*
 * Joins six sub-rules into one set, puts the set in force and fits models to it.
 * `OnAfterDeserialize` refuses a set that lacks a sub-rule, so the other methods can require each
 * one. `DeInitialize` takes down in reverse what `Initialize` put up. Creating and updating a
 * model share one walk over the sub-rules, in which a later rule may read what an earlier one has
 * fitted.
 */
#include "interop/rules/GameModelConfig.h"

#include "interop/rules/EventContext.h"
#include "interop/rules/RulesCheck.h"

namespace Ostrevan {
namespace {

using Locator = Corvantis::ServiceLocator<const GameModelConfig>;

template <class SubRule>
bool SubRuleEquals(const std::shared_ptr<SubRule>& rule, const std::shared_ptr<SubRule>& other) {
    return other && Require(rule).ModelEquals(*other);
}

}  // namespace

void StatisticModelConfig::UpdateModel(GameModel& model, StatisticGameModel& statistic) const {
    // Each passed level counts as at least one victory: with 5 levels passed, 3 victories become
    // 5, and 8 stay 8.
    statistic.VictoryCount = std::max(statistic.VictoryCount, model.LocationLevelsGameModel.PassedLevelsCount);
}

std::shared_ptr<const GameModelConfig> GameModelConfig::Current() {
    // An installed context comes first, so a thread that has one does not touch the registered
    // service.
    if (const EventContext* context = EventContext::Installed()) return context->Rules();
    // The caller gets a share in the ownership, so these rules stay alive for it even when new
    // ones replace them.
    return Locator::Require().shared_from_this();
}

void GameModelConfig::Initialize() const {
    Locator::Register(shared_from_this());
    Require(locationLevelsConfig).Initialize();
    Require(inventoryConfig).Initialize();
    Require(charactersConfig).Initialize();
    Require(spellsConfig).Initialize();
    Require(rewardsModelConfig).Initialize();
    Require(statisticModelConfig).Initialize();
}

void GameModelConfig::DeInitialize() const {
    Require(statisticModelConfig).UnRegisterAsService();
    Require(rewardsModelConfig).UnRegisterAsService();
    Require(spellsConfig).UnRegisterAsService();
    Require(charactersConfig).UnRegisterAsService();
    Require(inventoryConfig).UnRegisterAsService();
    Require(locationLevelsConfig).UnRegisterAsService();
    Locator::UnRegister(this);
}

// The order matters: the spells follow the characters, and the statistic follows the levels.
template <class Visit>
void GameModelConfig::ForEachSubRule(GameModel& model, Visit visit) const {
    visit(Require(locationLevelsConfig), model.LocationLevelsGameModel);
    visit(Require(inventoryConfig), model.InventoryGameModel);
    visit(Require(charactersConfig), model.CharactersGameModel);
    visit(Require(spellsConfig), model.SpellsGameModel);
    visit(Require(rewardsModelConfig), model.DailyRewardsGameModel);
    visit(Require(statisticModelConfig), model.StatisticGameModel);
}

GameModel GameModelConfig::Create() const {
    GameModel model;
    // A new model is a default one that went through the same refit as an old player's.
    Update(model);
    return model;
}

void GameModelConfig::Update(GameModel& model) const {
    ForEachSubRule(model, [&](const auto& rule, auto& subModel) { rule.Update(model, subModel); });
}

bool GameModelConfig::TryUpdate(GameModel& model) const {
    bool updated = false;
    // `|=` evaluates its right side in any case, so a change in one sub-model does not keep the
    // later ones from being refitted, as a short-circuiting `||` would.
    ForEachSubRule(model, [&](const auto& rule, auto& subModel) { updated |= rule.TryUpdate(model, subModel); });
    return updated;
}

bool GameModelConfig::ModelEquals(const GameModelConfig& other) const {
    // The statistic rule has no members of its own to compare, so it need only be present in
    // `other`.
    return SubRuleEquals(locationLevelsConfig, other.locationLevelsConfig) &&
           SubRuleEquals(inventoryConfig, other.inventoryConfig) &&
           SubRuleEquals(charactersConfig, other.charactersConfig) && SubRuleEquals(spellsConfig, other.spellsConfig) &&
           SubRuleEquals(rewardsModelConfig, other.rewardsModelConfig) && other.statisticModelConfig &&
           version == other.version;
}

void GameModelConfig::OnAfterDeserialize() const {
    if (!locationLevelsConfig || !inventoryConfig || !charactersConfig || !spellsConfig || !rewardsModelConfig ||
        !statisticModelConfig) {
        throw FormatException("The rules need all six of their sub-rules.");
    }
    RulesCheck::Check(*this);
}

}  // namespace Ostrevan
