#pragma once

#include "game/battle/spells/actions/SpellActionPattern.h"
#include "game/battle/stats/StatGroupData.h"
#include "game/battle/tags/TagsConfigData.h"
#include "generic/conditions/TagCheckCondition.h"

/// The actions that are done at once. The one that takes time is `SpellCastPattern`.
namespace GameLogic {

/// The change stays: a passing effect needs a second pattern that takes it back.
class ChangeCharacterOwnerStatsPattern final : public SpellActionPattern {
public:
    StatGroupDataList<CharacterStatType> changes;
    /// Set it on both patterns of a passing effect, or one that is cut off by the end of a level's step lasts for good.
    bool isPassing = false;

    REFLECT(ChangeCharacterOwnerStatsPattern, (SpellActionPattern), changes, isPassing)

private:
    float DoInternal(Entity spell, float timeDebt) const override;
};

class ChangeTagsPattern final : public SpellActionPattern {
    float DoInternal(Entity spell, float timeDebt) const override;
    [[nodiscard]] Entity FindTarget(Entity spell) const;

    TagsConfigData _tags;
    Generic::TagTarget _tagTarget = Generic::TagTarget::World;

    REFLECT(ChangeTagsPattern, (SpellActionPattern), _tags, _tagTarget)
};

/// Several under one condition. Their own conditions test the world's tags, not the spell's.
class ComplexSpellActionPattern final : public SpellActionPattern {
public:
    SpellActionPatternList actionPatterns;

    REFLECT(ComplexSpellActionPattern, (SpellActionPattern), actionPatterns)

private:
    float DoInternal(Entity spell, float timeDebt) const override;
};

/// Kills the spell's character.
class DestroyOwnerPattern final : public SpellActionPattern {
    float DoInternal(Entity spell, float timeDebt) const override;

    REFLECT(DestroyOwnerPattern, (SpellActionPattern))
};

/// Kills the spell.
class DestroySpellPattern final : public SpellActionPattern {
    float DoInternal(Entity spell, float timeDebt) const override;

    REFLECT(DestroySpellPattern, (SpellActionPattern))
};

}  // namespace GameLogic
