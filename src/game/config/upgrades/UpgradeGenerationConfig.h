/*
 * Gives spell and squad upgrades each a row type that stores its item by value, while the tables
 * hand every item out as an ICoreUpgradeConfig. The two tables differ only in their row type.
 */
#pragma once

#include "game/config/upgrades/CoreUpgradeConfig.h"
#include "generic/generators/GenerationConfig.h"

/// The rows from which the choices of a level-up are drawn.
namespace GameLogic {

using UpgradeRow = Generic::GenerationRow<ICoreUpgradeConfig>;

template <class TItem>
struct UpgradeRowOf final : UpgradeRow {
    TItem generationItem;

    // The reference points into the row itself, so it must not be kept longer than the row.
    [[nodiscard]] const ICoreUpgradeConfig& GenerationItem() const override { return generationItem; }

    REFLECT(UpgradeRowOf, (UpgradeRow), generationItem)
};

using SpellUpgradeRow = UpgradeRowOf<SpellCoreUpgradeConfig>;
using SquadUpgradeRow = UpgradeRowOf<SquadCoreUpgradeConfig>;

struct SpellUpgradeGenerationConfig final : Generic::GenerationConfig<SpellUpgradeRow, ICoreUpgradeConfig> {
    REFLECT(SpellUpgradeGenerationConfig, (GenerationConfig))
};

struct SquadUpgradeGenerationConfig final : Generic::GenerationConfig<SquadUpgradeRow, ICoreUpgradeConfig> {
    REFLECT(SquadUpgradeGenerationConfig, (GenerationConfig))
};

}  // namespace GameLogic
