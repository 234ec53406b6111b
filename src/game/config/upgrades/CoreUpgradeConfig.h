#pragma once

#include <string>

#include "game/battle/stats/StatGroupData.h"
#include "game/config/common/SpellAsset.h"
#include "game/config/upgrades/SquadUpgradeConfig.h"

namespace GameLogic {

/// One choice of a level-up: what it upgrades, and by how much.
class ICoreUpgradeConfig {
public:
    virtual ~ICoreUpgradeConfig() = default;

    [[nodiscard]] virtual const IUpgradeConfig& UpgradeConfig() const = 0;
    [[nodiscard]] virtual const IStatGroupData& StatsChanges() const = 0;
    [[nodiscard]] virtual std::string ShortDescription() const = 0;
};

template <class TConfig, StatEnum TStatType>
struct CoreUpgradeConfig final : ICoreUpgradeConfig {
    const TConfig* config = nullptr;
    StatGroupDataList<TStatType> statsChanges;
    Infrastructure::LocalizationId localizationId;

    [[nodiscard]] const IUpgradeConfig& UpgradeConfig() const override { return Require(config, "upgrade config"); }
    [[nodiscard]] const IStatGroupData& StatsChanges() const override { return statsChanges; }
    [[nodiscard]] std::string ShortDescription() const override {
        return localizationId.GetShortDescriptionTranslation();
    }

    REFLECT(CoreUpgradeConfig, (), config, statsChanges, localizationId)
};

/// Its changes go to the spell.
using SpellCoreUpgradeConfig = CoreUpgradeConfig<SpellAsset, SpellStatType>;
/// Its changes go to every character, and through them to their spells.
using SquadCoreUpgradeConfig = CoreUpgradeConfig<SquadUpgradeConfig, PlayerCharacterStatType>;

}  // namespace GameLogic
