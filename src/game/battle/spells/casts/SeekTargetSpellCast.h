#pragma once

#include <memory>
#include <vector>

#include "game/battle/spells/casts/SpellCast.h"
#include "game/battle/spells/targeting/SeekPositionPattern.h"
#include "generic/conditions/ConditionToValue.h"

namespace GameLogic {

/// A cast that acts at positions. It only asks for them; it acts later in the update, when targets have been found.
struct SeekTargetSpellCast : SpellCast, ISeekTargetRequester {
    /// The first that qualifies on the spell's tags is used.
    std::vector<Generic::ConditionToValue<std::shared_ptr<const SeekPositionPattern>>> seekPatterns;

    void Do(Entity spell, Entity cast, float timeDebt) const final;
    void ReceiveSeekRequest(SeekTargetCache& cache, const SeekTargetRequest& request) const final;

    REFLECT(SeekTargetSpellCast, (SpellCast), seekPatterns)

private:
    /// Once for each position that was found.
    virtual void OnRequestReceived(Vec2 position, float rotation, const SeekTargetRequest& request) const = 0;
};

}  // namespace GameLogic
