#pragma once

#include "corvantis/extensions/EnumMask.h"
#include "game/battle/stats/Affect.h"
#include "runtime/reflection/Reflect.h"

namespace GameLogic {

struct SpellApplyContext;

/// How long a spell lives, and with whom it dies. The default ends in its first update.
struct SpellDuration {
    enum class TargetType { Character, Source };
    REFLECT_NESTED_ENUM(TargetType, Character, Source)

    bool infinityDuration = false;
    /// For an endless spell.
    Corvantis::EnumMask<TargetType> killParent = TargetType::Character;
    /// In seconds, fixed as it spawns.
    Affect duration = 0;
    /// For a spell with a duration.
    Corvantis::EnumMask<TargetType> durationKillParent;

    /// A spell that is to die with one who is dead already is killed at once.
    void Apply(Entity spell, const SpellApplyContext& context) const;

    REFLECT(SpellDuration, (), infinityDuration, killParent, duration, durationKillParent)
};

}  // namespace GameLogic
