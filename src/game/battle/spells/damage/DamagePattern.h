#pragma once

#include <span>

#include "game/battle/hits/HitData.h"
#include "game/battle/spells/actions/SpellActionPattern.h"

namespace GameLogic {

/// Turns the targets that a spell has found into hits, which the hit systems apply later in the same update.
struct DamagePattern {
    enum class PushBhv { FromCharacter, FromSource, FromPosition };
    REFLECT_NESTED_ENUM(PushBhv, FromCharacter, FromSource, FromPosition)

    /// How often one spell may hit one target with one `hitId`.
    enum class HitBhv {
        HitEachTime,
        HitOnce,
        /// Again only after the two have been apart for two updates.
        HitOncePerPenetration,
        HitOncePerFrames,
        HitOncePerTime,
    };
    REFLECT_NESTED_ENUM(HitBhv, HitEachTime, HitOnce, HitOncePerPenetration, HitOncePerFrames, HitOncePerTime)

    /// Negative damage heals.
    Affect clearDamage = 0;
    Affect pushForce = 0;
    PushBhv pushBhv = PushBhv::FromCharacter;
    HitBhv hitBhv = HitBhv::HitEachTime;
    int invulnerabilityFrames = 0;
    float invulnerabilitySeconds = 0;
    int hitId = 0;
    /// Done once when any hit was accepted, and then once for each. Their conditions test the world's tags.
    SpellActionPatternList anyHitDealtActions;
    SpellActionPatternList forEachHitDealtActions;

    /// Evaluates the damage and the push on `source`, once for all targets.
    [[nodiscard]] IncompleteHitData CreateHitData(Entity source, Entity forceSource) const;
    /// With `FromPosition` it pushes from the position rather than from the force source.
    [[nodiscard]] IncompleteHitData CreateHitData(Vec2 position, Entity source, Entity forceSource) const;

    // Each gives the number of accepted hits. Without a character it is the spell's owner.
    int MakeSpellHit(Entity spell, std::span<const Entity> targets) const;
    int MakeSpellHit(Entity spell, Entity character, std::span<const Entity> targets) const;
    int MakeSpellHit(Vec2 position, Entity spell, std::span<const Entity> targets) const;
    int MakeSpellHit(Vec2 position, Entity spell, Entity character, std::span<const Entity> targets) const;
    /// The spell may be gone; its hits then land, but set off no actions.
    int MakeSpellHit(Entity spell, const IncompleteHitData& hitData, std::span<const Entity> targets) const;

    REFLECT(DamagePattern, (), clearDamage, pushForce, pushBhv, hitBhv, invulnerabilityFrames, invulnerabilitySeconds,
            hitId, anyHitDealtActions, forEachHitDealtActions)

private:
    [[nodiscard]] Entity ChooseForceSource(Entity spell, Entity character) const {
        return pushBhv == PushBhv::FromCharacter ? character : spell;
    }

    bool TryAddHit(const HitData& hit) const;
    void DoHitActions(Entity spell, int hitCount) const;
};

}  // namespace GameLogic
