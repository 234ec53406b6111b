#pragma once

#include "corvantis/collections/SimpleList.h"
#include "corvantis/world/Entity.h"
#include "corvantis/world/OptionalValue.h"

namespace GameLogic {

using Corvantis::Entity;

struct SpellCast;

/// How far a `ComplexSpellCast` has come through its containers. It carries over from one cast moment to the next.
struct ComplexCast {
    /// An entity for each container, to hold the state of a complex cast within it.
    Corvantis::SimpleList<Entity> casts;
    /// The order of the containers, when it is shuffled.
    Corvantis::SimpleList<int> sequence;
    /// A place in `sequence` when shuffled, and otherwise a container.
    int currentIndex = 0;
    /// How many casts of that container are done, and how many are due.
    int currentCount = 0;
    int targetCount = 0;
};

/// A series of cast moments: moment k comes when the clock reaches `castDelay` + k * `castDuration`.
/// Its lists are pooled, and go back when the entity is destroyed.
struct SpellCastHandler {
    /// All of these run at every moment.
    Corvantis::SimpleList<const SpellCast*> spellCasts;
    /// Empty on the entity of a container, which has no moments of its own.
    Entity spell;
    /// The clock.
    float currentDuration = 0;
    float castDelay = 0;
    /// 0 puts all moments at once.
    float castDuration = 0;
    /// How many moments are done, and how many there are.
    int currentCount = 0;
    int castCount = 0;
    Corvantis::OptionalValue<ComplexCast> complexCast;
};

}  // namespace GameLogic
