#pragma once

#include "corvantis/world/Archetype.h"
#include "corvantis/world/WorldStatePart.h"

/// The state parts that bring the spells' stores into a world, after its `DestroyStatePart`.
namespace GameLogic {

class SpellStatePart final : public Corvantis::WorldStatePart {
public:
    SpellStatePart();
};

class SpellActionStatePart final : public Corvantis::WorldStatePart {
public:
    SpellActionStatePart();

    /// The actions whose awaited death has come, until `SpellActionKillCallbackSystem` runs them.
    Corvantis::Archetype<> spellActionKillCallbackArchetype;

    /// Queues the action when the target is killed, if it still exists then.
    void SetSpellActionKillCallback(Corvantis::Entity spellAction, Corvantis::Entity killCallbackTarget);

private:
    void QueueAction(Corvantis::Entity spellAction);
};

class SpellCastStatePart final : public Corvantis::WorldStatePart {
public:
    SpellCastStatePart();
};

class SpellAimTargetQueryStatePart final : public Corvantis::WorldStatePart {
public:
    SpellAimTargetQueryStatePart();
};

namespace SpellActionStatePartExt {

void SetSpellActionKillCallback(Corvantis::Entity spellAction, Corvantis::Entity killCallbackTarget);

}  // namespace SpellActionStatePartExt
}  // namespace GameLogic
