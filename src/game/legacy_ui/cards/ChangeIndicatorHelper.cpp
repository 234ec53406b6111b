/*
 * Turns a set of highlights on or off together, by asking the character and spell services whether
 * a change that `type` names is possible. It listens for inventory changes only between enabling
 * and disabling.
 */
#include "game/legacy_ui/cards/ChangeIndicatorHelper.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/meta/legacy/LegacyCharacterService.h"
#include "game/meta/legacy/LegacySpellService.h"

using namespace Corvantis;
using namespace GameMeta;

namespace GameUI {

void ChangeIndicatorHelper::OnEnable() {
    // Changes made while it was disabled were not heard, so the marks are brought up to date
    // first.
    Refresh();
    _inventoryChanges = GameModelHandler::SubscribeResourceListUpdatedCallback({this, &ChangeIndicatorHelper::Refresh});
}

bool ChangeIndicatorHelper::IsAnyChangePossible() const {
    using enum UpgradeIndicatorType;
    const auto& characters = ServiceLocator<LegacyCharacterService>::Get();
    const auto& spells = ServiceLocator<LegacySpellService>::Get();
    // A service is asked only about kinds in the mask.
    return (type.Has(CharacterAdd) && characters.CanSelectNewCharacter()) ||
           (type.Has(CharacterUpgrade) && characters.HasCharacterToUpgrade()) ||
           (type.Has(SpellAdd) && spells.HasSpellToAdd()) || (type.Has(SpellUpgrade) && spells.HasSpellToUpgrade());
}

void ChangeIndicatorHelper::Refresh() const {
    const bool isOn = IsAnyChangePossible();
    for (const auto& highlight : highlights) highlight->On(isOn);
}

}  // namespace GameUI
