/*
 * Fills a deck slot from its card context and passes clicks on with the slot itself as argument.
 */
#include "game/legacy_ui/menu/spells/DeckSlotHelper.h"

#include "game/config/common/SpellAsset.h"
#include "game/legacy_ui/menu/spells/SpellCardHelper.h"

namespace GameUI {

void DeckSlotHelper::Initialize() const {
    const GameLogic::SpellAsset* spell = cardContext.GetSpellConfig();
    slotOnOff->Highlight(spell != nullptr);
    if (!spell) return;

    levelCount->SetText(std::to_string(cardContext.CurrentLevel()));
    levelUpMark->SetActive(cardContext.AllowUpgrade());
    spellIcon->SetSprite(spell->Icon());
    // A slot in a deck is marked with the deck's character; a character's own spell has -1 there
    // and uses the context's character.
    ShowSpellOwner(*characterHighlight, attachedCharIndex >= 0 ? attachedCharIndex : cardContext.CharacterIndex());
    HighlightSlot(false);
}

void DeckSlotHelper::Awake() {
    UIBehaviour::Awake();
    _clicks = button->OnClickEvent.Subscribe([this] { OnClickContextEvent.Invoke(*this); });
}

}  // namespace GameUI
