/*
 * Spends by greedy passes over the game's services: each pass walks slots or models in the order
 * the service lists them and takes the first thing allowed. The squad is best filled before
 * BuyUpgrades runs, which skips whatever is not in use.
 */
#include "support/campaign/Spending.h"

#include <algorithm>

#include "corvantis/services/ServiceLocator.h"
#include "game/client/CharacterService.h"
#include "game/client/SpellDeckService.h"
#include "game/client/SpellService.h"
#include "game/client/SquadService.h"

using namespace Corvantis;

namespace Game::Spending {

namespace {

template <class Service>
Service& Get() {
    return ServiceLocator<Service>::Get();
}

void UpgradeThoseAt(int level, auto& service, const auto& models, const auto& holder) {
    for (const auto& model : models) {
        if (model.Level() == level && holder.IsUsed(model) && service.CanUpgrade(model)) service.Upgrade(model);
    }
}

}  // namespace

void FillSquad() {
    auto& squad = Get<SquadService>();
    for (const SquadSlotClientModel& slot : squad.Slots()) {
        for (const CharacterClientModel& character : squad.Characters().Characters()) {
            // The slot is asked again for each character, since the Apply before may have filled
            // it. A slot that is already taken keeps its character.
            if (slot.IsEmpty() && !squad.IsUsed(character) && squad.CanApply(slot, character))
                squad.Apply(slot, character);
        }
    }
}

void FillDecks() {
    auto& decks = Get<SpellDeckService>();
    for (const SpellDeckService::Deck& deck : decks.SquadSlotToDeckSlots()) {
        for (const auto& slot : deck) {
            for (const SpellClientModel& spell : decks.Spells().Spells()) {
                // There is no test for an empty slot here; CanApply alone decides.
                if (decks.CanApply(*slot, spell)) decks.Apply(*slot, spell);
            }
        }
    }
}

void BuyUpgrades() {
    auto& characters = Get<CharacterService>();
    auto& spells = Get<SpellService>();
    // The bound is the higher of the two top levels: with 5 and 3 the passes run from 1 to 4. A
    // model raised from 1 to 2 comes up again in the pass for 2, and characters go before spells
    // at each level.
    for (int level = 1; level < std::max(characters[0].MaxLevel(), spells[0].MaxLevel()); ++level) {
        UpgradeThoseAt(level, characters, characters.Characters(), Get<SquadService>());
        UpgradeThoseAt(level, spells, spells.Spells(), Get<SpellDeckService>());
    }
}

}  // namespace Game::Spending
