#pragma once

#include <vector>

#include "corvantis/world/Archetype.h"
#include "corvantis/world/WorldStatePart.h"

/// The state parts that bring the spells' stores into a world, after its `DestroyStatePart`.
namespace GameLogic {

class IStatGroupData;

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

    /// Notes a change of stats that is part of a passing effect. `changes` must outlive the world.
    void AddPassingChange(Corvantis::Entity character, const IStatGroupData& changes);
    /// Takes them all off again, for a world that is played no further: its spells will never end and do so themselves.
    void UndoPassingChanges();

private:
    struct PassingChange {
        Corvantis::Entity character;
        const IStatGroupData* changes;
    };

    void QueueAction(Corvantis::Entity spellAction);

    std::vector<PassingChange> _passingChanges;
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
