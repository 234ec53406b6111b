#pragma once

#include "game/client/SpellDeckService.h"
#include "game/screens/widgets/DoubleClickGuard.h"
#include "infrastructure/ui/controls/UIButtonWidget.h"

namespace GameUI {

/// Makes the button that changes a deck slot: add, remove or replace, whichever fits the spell. What the rules would
/// refuse cannot be pressed. Keep it as long as its buttons, and build anew when the slot changes or is dropped.
class DeckButtonBuilder {
public:
    using Slot = Game::SpellDeckSlotClientModel;

    /// None for a spell that has not been earned.
    [[nodiscard]] std::optional<Infrastructure::UIButtonArgs> Build(std::shared_ptr<Slot> slot,
                                                                    const Game::SpellClientModel& spell);

    /// The spell of the last `Build`, if that was for this slot; or else null.
    [[nodiscard]] const Game::SpellClientModel* LastSpellFor(const Slot& slot) const {
        return _slot.get() == &slot ? _spell : nullptr;
    }

private:
    [[nodiscard]] Infrastructure::UIButtonArgs Button(const char* labelKey, bool isAllowed, Action command);

    std::shared_ptr<Slot> _slot;
    const Game::SpellClientModel* _spell = nullptr;
    /// "Add" turns into "Remove" under the finger, so a double click would undo itself.
    DoubleClickGuard _clickGuard;
};

}  // namespace GameUI
