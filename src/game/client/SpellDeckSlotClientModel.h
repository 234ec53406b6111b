#pragma once

#include <memory>

#include "game/client/SquadService.h"

namespace Game {

class SpellClientModel;

/// One place for a spell in a squad member's deck. The service drops its slots whenever it rebuilds the decks, so
/// whoever keeps one keeps its `shared_ptr`.
class SpellDeckSlotClientModel : public std::enable_shared_from_this<SpellDeckSlotClientModel> {
public:
    static constexpr int DEFAULT_SLOT = -1;

    Event<SpellDeckSlotClientModel&> Updated;

    SpellDeckSlotClientModel(const SquadSlotClientModel& squadSlot, int index) : _squadSlot(squadSlot), _index(index) {}
    SpellDeckSlotClientModel(const SpellDeckSlotClientModel&) = delete;

    [[nodiscard]] const SquadSlotClientModel& SquadSlot() const { return _squadSlot; }
    /// Whoever stands in that position now.
    [[nodiscard]] const CharacterClientModel* Character() const { return _squadSlot.Character(); }
    /// Its place among the spells that the player chooses, or `DEFAULT_SLOT` for one of the character's own.
    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] bool IsDefault() const { return _index < 0; }
    [[nodiscard]] const SpellClientModel* Spell() const { return _spell; }
    [[nodiscard]] bool IsEmpty() const { return !_spell; }

    /// Changes only what is shown: the player's deck changes through the `SpellDeckService`.
    void SetSpell(const SpellClientModel* spell) {
        _spell = spell;
        Updated.Invoke(*this);
    }

private:
    const SquadSlotClientModel& _squadSlot;
    int _index;
    const SpellClientModel* _spell = nullptr;
};

}  // namespace Game
