#pragma once

#include <vector>

#include "game/battle/upgrades/UpgradeRowChecker.h"
#include "game/battle/upgrades/UpgradeSelector.h"
#include "game/config/upgrades/UpgradeSettingsConfig.h"
#include "generic/generators/Generator.h"
#include "runtime/core/OrderedMap.h"

namespace GameLogic {

/// By the config that each stands for.
using UpgradeStatusMap = OrderedMap<const IUpgradeConfig*, std::shared_ptr<UpgradeStatus>>;

/// With an interval of 0, only 0 is one.
[[nodiscard]] constexpr bool IsMultipleOf(int value, int interval) {
    return interval == 0 ? value == 0 : static_cast<long long>(value) % interval == 0;
}

/// Draws the choices of a level-up. Every few offers consist of spells to learn, while there are any; the others mix
/// upgrades of learned spells and of the squad.
class UpgradeGenerator {
public:
    /// Rows for spells that are not in `configToUpgrade` are dropped. The squad upgrades' statuses are added to it.
    UpgradeGenerator(const UpgradeSettingsConfig& upgradeSettings, UpgradeStatusMap& configToUpgrade);

    /// Distinct rows, of which two may raise the same status. A short offer of spells to learn is not topped up.
    /// `config` replaces the size of the offer and the learning interval, but not the rows.
    [[nodiscard]] std::vector<UpgradeSelector> Generate(int upgradesCount,
                                                        const Generic::ConditionContext& conditionContext,
                                                        const UpgradeSettingsConfig* config = nullptr);

private:
    const UpgradeSettingsConfig& _config;
    Generic::Generator<UpgradeRowChecker, UpgradeRowContext> _generator;
};

}  // namespace GameLogic
