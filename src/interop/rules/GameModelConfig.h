#pragma once

#include <memory>

#include "interop/rules/CharactersModelConfig.h"
#include "interop/rules/InventoryModelConfig.h"
#include "interop/rules/LocationLevelsModelConfig.h"
#include "interop/rules/RewardsModelConfig.h"
#include "interop/rules/SpellsModelConfig.h"

namespace Ostrevan {

class StatisticModelConfig final : public SubModelConfig<StatisticGameModel> {
    void UpdateModel(GameModel& model, StatisticGameModel& statistic) const override;

    REFLECT(StatisticModelConfig, (SubModelConfig))
};

/// The rules of the meta progress, as the backend, the cache or the built-in text gives them.
/// It lives in a `shared_ptr`. New rules may replace it at any frame: whoever keeps a sub-rule holds its pointer.
class GameModelConfig : public std::enable_shared_from_this<GameModelConfig> {
public:
    std::shared_ptr<const LocationLevelsModelConfig> locationLevelsConfig;
    std::shared_ptr<const InventoryModelConfig> inventoryConfig;
    std::shared_ptr<const CharactersModelConfig> charactersConfig;
    std::shared_ptr<const SpellsModelConfig> spellsConfig;
    std::shared_ptr<const RewardsModelConfig> rewardsModelConfig;
    std::shared_ptr<const StatisticModelConfig> statisticModelConfig;
    int version = 0;

    /// The rules in force, those of the `EventContext` installed on this thread if any; throws when none have been
    /// initialized.
    [[nodiscard]] static std::shared_ptr<const GameModelConfig> Current();

    /// Puts these rules in force, by registering them and each sub-rule as services.
    void Initialize() const;
    void DeInitialize() const;

    // These three need the rules to be in force.

    /// A new player's model.
    [[nodiscard]] GameModel Create() const;
    void Update(GameModel& model) const;
    /// Refits the sub-models whose version differs, and tells whether there were any.
    bool TryUpdate(GameModel& model) const;

    /// The sub-rules' versions are not compared; its own is.
    [[nodiscard]] bool ModelEquals(const GameModelConfig& other) const;

    /// Refuses rules that lack a sub-rule or break an invariant (`RulesCheck`).
    void OnAfterDeserialize() const;

private:
    template <class Visit>
    void ForEachSubRule(GameModel& model, Visit visit) const;

    REFLECT(GameModelConfig, (), locationLevelsConfig, inventoryConfig, charactersConfig, spellsConfig,
            rewardsModelConfig, statisticModelConfig, version)
};

}  // namespace Ostrevan
