/*
 * Turns the configured rows into checkers, each tied to the status that it would raise, and draws
 * offers from them. The spells' statuses arrive in the map, and the squad upgrades' are made here.
 * All rows share one pool; a draw names the kind it wants, learning or upgrade, and each checker
 * answers whether it is open.
 */
#include "game/battle/upgrades/UpgradeGenerator.h"

#include <fmt/format.h>

#include "corvantis/services/QLog.h"
#include "game/battle/upgrades/SquadUpgradeStatus.h"

using namespace Corvantis;
using namespace Generic;

namespace GameLogic {
namespace {

std::vector<UpgradeRowChecker> CreateCheckers(const UpgradeSettingsConfig& settings, UpgradeStatusMap& statuses) {
    const auto& squadUpgrades = Require(settings.squadUpgradeGenerationConfig, "squad upgrade rows");
    for (const SquadUpgradeRow& row : squadUpgrades.Rows) {
        const SquadUpgradeConfig& config = Require(row.generationItem.config, "squad upgrade");
        // Has to come before the rows are added, which look their statuses up in this map. Two
        // rows with one config share a single status.
        statuses.TryAdd(&config, std::make_shared<SquadUpgradeStatus>(config));
    }

    std::vector<UpgradeRowChecker> checkers;
    const auto addRows = [&](const auto& rows, UpgradeRequirement requirement, UpgradeType type) {
        for (int i = 0; i < CountOf(rows); ++i) {
            const auto* status = statuses.Find(&rows[i].GenerationItem().UpgradeConfig());
            // The index still counts dropped rows, so the log shows a row's place in its config:
            // if row 1 of 0 to 2 is dropped, 0 and 2 remain.
            if (status) checkers.emplace_back(rows[i], *status, i, requirement, type);
        }
    };
    addRows(Require(settings.spellLearnGenerationConfig, "spell learning rows").Rows,
            UpgradeRequirement::RequireBeUnLearned, UpgradeType::Learning);
    addRows(Require(settings.spellUpgradeGenerationConfig, "spell upgrade rows").Rows,
            UpgradeRequirement::RequireBeLearned, UpgradeType::Upgrade);
    addRows(squadUpgrades.Rows, UpgradeRequirement::NoRequirement, UpgradeType::Upgrade);
    return checkers;
}

}  // namespace

UpgradeGenerator::UpgradeGenerator(const UpgradeSettingsConfig& upgradeSettings, UpgradeStatusMap& configToUpgrade)
    : _config(upgradeSettings), _generator(CreateCheckers(upgradeSettings, configToUpgrade)) {}

std::vector<UpgradeSelector> UpgradeGenerator::Generate(int upgradesCount, const ConditionContext& conditionContext,
                                                        const UpgradeSettingsConfig* config) {
    const UpgradeSettingsConfig& settings = config ? *config : _config;
    if (settings.maxUpgradesForSelection < 0) throw OutOfRangeException("An offer cannot have a negative size.");

    std::vector<UpgradeSelector> offer;
    std::string drawnRows;
    const auto fillWith = [&](UpgradeType type) {
        for (const UpgradeRowChecker& checker : _generator.Generate(
                 {type, conditionContext}, settings.maxUpgradesForSelection, GenerationType::OnlyUnique)) {
            offer.push_back({checker.status, &checker.row->GenerationItem()});
            drawnRows += fmt::format("([{}] {}) ", checker.indexInConfig, checker.status->UpgradeConfig().ConfigName());
        }
    };
    if (IsMultipleOf(upgradesCount, settings.spellLearningUpgradeCountInterval)) fillWith(UpgradeType::Learning);
    // Serves both the ordinary offers and a learning turn that found nothing. With an interval of
    // 5, count 5 asks for spells to learn and comes here only if none is open, while count 6 comes
    // here directly.
    if (offer.empty()) fillWith(UpgradeType::Upgrade);

    QLog::LogFormat(this, "[{0}] {1}", CountOf(offer), drawnRows);
    return offer;
}

}  // namespace GameLogic
