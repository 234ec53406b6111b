/*
 * Small helpers that read a spell's owner and side and turn its affects into usable numbers.
 * Nothing is cached, so each call reflects the spell's group and stats at that moment.
 */
#include "game/battle/spells/state/SpellExt.h"

#include "corvantis/extensions/FloatMathExt.h"
#include "game/battle/characters/Character.h"
#include "game/battle/physics/GenericStatePart.h"
#include "game/battle/physics/PhysicsStatePartExt.h"

namespace GameLogic::SpellExt {

Entity ReadOwner(Entity spell) {
    // The owner may no longer exist, so check it before use.
    return Corvantis::ArchetypesStateExt::Read<CharacterOwner>(spell).character;
}

bool HasMovedInThisUpdate(Entity spell) {
    // Despite its name, that is true while the position has not been written in this update.
    return !PhysicsStatePartExt::HasPositionChanged(spell);
}

Corvantis::EnumMask<GameGroupType> GetTargetGroups(Entity spell, TargetMask targetMask) {
    return GameGroupExt::GetCollidesWith_Hit(GenericStatePartExt::ReadGameGroup(spell).gameGroup, targetMask);
}

Engine::CollisionFilter GetHitFilter(Entity spell, TargetMask targetMask) {
    return GameGroupExt::GetHitFilter(GenericStatePartExt::ReadGameGroup(spell).gameGroup, targetMask);
}

bool HitsPlayersOnly(const Engine::CollisionFilter& filter) {
    // A filter that holds players together with another group gives false.
    return Corvantis::EnumMask<GameGroupType>(filter.collidesWith).HasOnly(GameGroupType::Player);
}

int CalculateCount(const Affect& affect, Entity spell) {
    // Drops the fraction, so 2.9 gives 2. Negative values are not raised to 0 here.
    return Truncate(affect.CalculateValue(spell));
}

float CalculateSize(const Affect& affect, Entity spell) {
    // Raises negative results to 0, so -3 gives 0 and 2.5 stays 2.5.
    return Corvantis::FloatMathExt::Max(affect.CalculateValue(spell), 0);
}

}  // namespace GameLogic::SpellExt
