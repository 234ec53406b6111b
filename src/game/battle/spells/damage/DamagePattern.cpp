/*
 * Turns a list of targets into hits and then runs the actions that follow from them. The shorter
 * MakeSpellHit overloads fill in the character, pick where the push comes from and evaluate one
 * IncompleteHitData, and all end in the overload that completes it for each target. TryAddHit
 * passes every hit to the HitSystemGroup, which keeps the blocks on repeated hits, so the pattern
 * itself holds no state. Only accepted hits are counted, and that count drives DoHitActions.
 */
#include "game/battle/spells/damage/DamagePattern.h"

#include "corvantis/world/EntitiesState.h"
#include "game/battle/hits/HitSystemGroup.h"
#include "game/battle/spells/state/SpellExt.h"

namespace GameLogic {

using namespace Corvantis;

namespace {

constexpr int ENDLESS_FRAMES = -1;
// Passed where a block is measured in frames rather than in seconds.
constexpr float NO_DURATION = -1;
/// Renewed at every touch, so it runs out only once the target is left behind.
constexpr int PENETRATION_FRAMES = 2;

// The force origin is an entity or a fixed position, and HitData is built the same way from both.
template <class ForceOrigin>
IncompleteHitData Evaluate(const DamagePattern& pattern, Entity source, ForceOrigin forceOrigin) {
    const float damage = pattern.clearDamage.CalculateValue(source);
    return {source, forceOrigin, damage, pattern.pushForce.CalculateValue(source)};
}

}  // namespace

IncompleteHitData DamagePattern::CreateHitData(Entity source, Entity forceSource) const {
    return Evaluate(*this, source, forceSource);
}

IncompleteHitData DamagePattern::CreateHitData(Vec2 position, Entity source, Entity forceSource) const {
    // In the other two modes the position is ignored.
    return pushBhv == PushBhv::FromPosition ? Evaluate(*this, source, position) : CreateHitData(source, forceSource);
}

int DamagePattern::MakeSpellHit(Entity spell, std::span<const Entity> targets) const {
    return MakeSpellHit(spell, SpellExt::ReadOwner(spell), targets);
}

int DamagePattern::MakeSpellHit(Entity spell, Entity character, std::span<const Entity> targets) const {
    if (targets.empty()) return 0;
    // Without a position, FromPosition acts like FromSource: ChooseForceSource gives the spell for
    // both.
    return MakeSpellHit(spell, CreateHitData(spell, ChooseForceSource(spell, character)), targets);
}

int DamagePattern::MakeSpellHit(Vec2 position, Entity spell, std::span<const Entity> targets) const {
    return MakeSpellHit(position, spell, SpellExt::ReadOwner(spell), targets);
}

int DamagePattern::MakeSpellHit(Vec2 position, Entity spell, Entity character, std::span<const Entity> targets) const {
    if (targets.empty()) return 0;
    return MakeSpellHit(spell, CreateHitData(position, spell, ChooseForceSource(spell, character)), targets);
}

int DamagePattern::MakeSpellHit(Entity spell, const IncompleteHitData& hitData, std::span<const Entity> targets) const {
    int hitCount = 0;
    for (const Entity target : targets) {
        // A blocked target adds nothing: of five targets with two blocked, the count is 3.
        if (TryAddHit(hitData.Complete(target))) ++hitCount;
    }
    if (hitCount > 0 && EntitiesStateExt::IsExist(spell)) DoHitActions(spell, hitCount);
    return hitCount;
}

bool DamagePattern::TryAddHit(const HitData& hit) const {
    HitSystemGroup& hits = ServiceLocator<HitSystemGroup>::Require();
    // The block belongs to the hitId, and the result tells whether this hit got through.
    const auto addAndBlock = [&](int frames, int renewFrames, float duration) {
        return hits.AddContinuouslySpellHit(hit, hitId, frames, renewFrames, duration, NO_DURATION);
    };
    switch (hitBhv) {
        case HitBhv::HitEachTime: hits.AddSpellHit(hit); return true;
        case HitBhv::HitOnce: return addAndBlock(ENDLESS_FRAMES, ENDLESS_FRAMES, NO_DURATION);
        case HitBhv::HitOncePerPenetration: return addAndBlock(PENETRATION_FRAMES, PENETRATION_FRAMES, NO_DURATION);
        // Later touches do not renew this block, so a target that stays inside is hit again once
        // the frames have run out.
        case HitBhv::HitOncePerFrames: return addAndBlock(invulnerabilityFrames, 0, NO_DURATION);
        case HitBhv::HitOncePerTime: return addAndBlock(0, 0, invulnerabilitySeconds);
    }
    return false;
}

void DamagePattern::DoHitActions(Entity spell, int hitCount) const {
    // These all run before the first action for a single hit. With three hits and one action in
    // each list, that makes 1 + 3 calls.
    for (const auto& action : anyHitDealtActions) Require(action, "action pattern").Do(spell, 0);
    for (const auto& action : forEachHitDealtActions) {
        for (int i = 0; i < hitCount; ++i) Require(action, "action pattern").Do(spell, 0);
    }
}

}  // namespace GameLogic
