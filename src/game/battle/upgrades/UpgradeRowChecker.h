/*
 * Decides whether a configured row may enter a draw, and with what weight. Kind and requirement
 * are fixed on building, but the status is read at each draw, so learning a spell closes its
 * learning row and opens its upgrade row without a rebuild.
 */
#pragma once

#include <memory>

#include "game/battle/upgrades/UpgradeStatus.h"
#include "game/config/upgrades/UpgradeGenerationConfig.h"
#include "generic/generators/IRowChecker.h"

namespace GameLogic {

enum class UpgradeType { Learning, Upgrade };
enum class UpgradeRequirement { NoRequirement, RequireBeLearned, RequireBeUnLearned };

struct UpgradeRowContext {
    UpgradeType upgradeType;
    // Held by reference, so it must outlive the draw that uses it.
    const Generic::ConditionContext& conditionContext;
};

/// A configured upgrade, tied to the status that it would raise.
struct UpgradeRowChecker final : Generic::IRowChecker<UpgradeRowContext> {
    using Context = UpgradeRowContext;

    UpgradeRowChecker(const UpgradeRow& row, std::shared_ptr<UpgradeStatus> status, int indexInConfig,
                      UpgradeRequirement requirement, UpgradeType upgradeType)
        : row(&row),
          status(std::move(status)),
          indexInConfig(indexInConfig),
          requirement(requirement),
          upgradeType(upgradeType) {}

    const UpgradeRow* row;
    std::shared_ptr<UpgradeStatus> status;
    // Counted within the row's own list, so rows from different lists may share a number.
    int indexInConfig;
    UpgradeRequirement requirement;
    UpgradeType upgradeType;

    [[nodiscard]] float Weight() const override { return row->Weight; }

    [[nodiscard]] bool IsUnlocked(const Context& context) const override {
        return upgradeType == context.upgradeType && !status->IsMaxLevel() && IsRequirementMet() &&
               row->IsUnlocked(context.conditionContext);
    }

private:
    [[nodiscard]] bool IsRequirementMet() const {
        // For an unlearned spell, `RequireBeUnLearned` compares false with false and passes, while
        // `RequireBeLearned` compares false with true and fails.
        return requirement == UpgradeRequirement::NoRequirement ||
               status->IsLearned() == (requirement == UpgradeRequirement::RequireBeLearned);
    }
};

}  // namespace GameLogic
