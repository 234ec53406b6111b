#pragma once

#include "corvantis/world/Entity.h"
#include "engine/scene/Asset.h"
#include "game/battle/stats/IStatGroupData.h"
#include "game/config/common/IUpgradeConfig.h"

namespace GameLogic {

/// A spell as those who merely carry it see it. Mobs cast spells and spells summon mobs, so one of the two must know
/// the other by its base.
class SpellAsset : public Engine::Asset, public IUpgradeConfig {
public:
    [[nodiscard]] const std::string& ConfigName() const final { return Name(); }

    /// Starts the spell on a character. Gives the empty entity when the spell's condition does not hold.
    virtual Corvantis::Entity Spawn(Corvantis::Entity root) const = 0;

    /// Its base stats.
    [[nodiscard]] virtual const IStatGroupDataOf<SpellStatType>& StatGroupData() const = 0;

    REFLECT(SpellAsset, (Engine::Asset))
};

}  // namespace GameLogic
