#pragma once

#include <memory>
#include <string_view>

#include "game/battle/spells/patterns/ISpellPattern.h"
#include "game/battle/spells/patterns/TransformPattern.h"
#include "game/battle/spells/state/SpellApplyContext.h"
#include "generic/conditions/BaseCondition.h"

namespace GameLogic {

/// The wish of one spell to spawn another.
struct SpellSpawnContext {
    Entity character;
    Entity source;
    float timeDebt = 0;
    /// What the source had, in case that it is gone.
    const SpellStatsSnapshot* sourceStats = nullptr;
};

/// Creates a spell. It gives the empty entity, and creates nothing, when its condition does not hold on the world's
/// tags.
class SpellSpawner {
public:
    /// A `SpellPattern`, or a `SpellPatternContainer` for one that several spells share.
    std::shared_ptr<const ISpellPattern> spellPattern;
    TransformPattern transformPattern;

    [[nodiscard]] bool CanSpawn() const;

    /// A character's own spell.
    Entity SpawnSpell(Entity character, const IStatGroupData& stats, std::string_view name) const;
    /// A spell's child. There is none either when what it would follow is gone.
    Entity SpawnSpell(const SpellSpawnContext& context, Vec2 position, float rotation,
                      std::string_view name = {}) const;

    void OnAfterDeserialize() const;

private:
    Generic::Condition _condition;

    REFLECT(SpellSpawner, (), _condition, spellPattern, transformPattern)
};

}  // namespace GameLogic
