#pragma once

#include <optional>

#include "corvantis/world/OneShotValue.h"
#include "game/battle/spells/state/ProcessedTargets.h"
#include "runtime/core/Math.h"

/// What a spell entity carries. A spell is a small family of entities: itself, an action for each armed trigger
/// (`SpellActionComponents.h`) and a cast for each series of casts under way (`SpellCastHandler.h`).
/// The patterns that they point to are configs, which outlive the battle.
namespace GameLogic {

struct MovementPattern;
struct RotationPattern;
struct SpellRepresentationPattern;

struct Spell {
    /// It became its character's current cast, because the character had none.
    bool isDefaultSpell = false;
    /// How many hits of its body count towards its end.
    int hitCount = 0;
    /// The seconds by which this update overshot the spell's birth, or its end.
    Corvantis::OneShotValue<float> timeDebt;
    /// What spawned it: a character or another spell.
    Entity source;
};

struct SpellDurationComponent {
    /// Its age, in seconds.
    float currentDuration = 0;
    float duration = 0;
    /// Without this the spell only keeps its age.
    bool isNotInfinity = false;
};

struct SpellMovementHandler {
    const MovementPattern* movementPattern = nullptr;
    const RotationPattern* rotationPattern = nullptr;
    /// What an aiming spell turns to, and where that was last seen.
    Entity rotationAimTarget;
    Vec2 rotationAimPosition;
};

/// Makes a spell follow another entity. Its movement and rotation patterns then change the local values.
struct SpellLocalSpace {
    Vec2 localPosition;
    float localRotation = 0;
    Entity spaceEntity;
    /// Stands in for the position of a space entity that is gone.
    Vec2 previousSpacePosition;
    /// Whether the local values turn with the space entity.
    bool applyParentRotation = false;

    SpellLocalSpace() = default;
    /// For a spell that has this position and rotation in the world right now.
    SpellLocalSpace(Entity space, Vec2 position, float rotation, bool applyParentRotation);
};

/// The spell has a body.
struct SpellRepresentation {
    const SpellRepresentationPattern* spellRepresentationPattern = nullptr;
    int hitsToDestroySpell = 0;
};

/// Whom the spell has aimed at, for the rules that avoid or prefer the same target.
struct SpellFindTargetHandler {
    Entity previousTarget;
    /// Made on first use.
    std::optional<ProcessedTargets> processedTargets;
};

}  // namespace GameLogic
