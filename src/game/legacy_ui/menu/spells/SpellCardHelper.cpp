/*
 * Fills a spell card from its context and marks the spell's owner. `Show` stores the context
 * first, since the texts and the deck mark are drawn from the stored copy, and `UpdateText` can
 * thus run again on its own.
 */
#include "game/legacy_ui/menu/spells/SpellCardHelper.h"

#include "game/config/common/SpellAsset.h"
#include "game/config/meta/PlayerCharacterConfig.h"
#include "game/legacy_ui/cards/CharacterCardInfoContext.h"
#include "interop/rules/SpellsModelConfig.h"

namespace GameUI {

void ShowSpellOwner(Generic::IconHighlightHelper& mark, int characterIndex) {
    const GameMeta::PlayerCharacterConfig* owner = CharacterCardInfoContext(characterIndex).MetaConfig();
    if (owner) mark.SetupTinyIcon(owner->tinyIcon);
    mark.Highlight(owner != nullptr);
}

void SpellCardHelper::Show(SpellCardInfoContext context) {
    _context = context;
    const GameLogic::SpellAsset* spell = context.GetSpellConfig();
    const Ostrevan::SpellValueConfig* rules = context.SpellModelConfig();
    // Both the asset and the rules entry are needed; hiding here leaves the old contents in place.
    if (!spell || !rules || rules->hide) return Hide();

    // Covers the card only if it is both unbought and locked, so a bought spell is never covered.
    if (cardBlock) cardBlock->SetActive(!context.IsCardPurchased() && context.IsPurchaseLocked());
    levelCount->SetText(std::to_string(context.CurrentLevel()));
    levelUpHighlight->SetActive(context.AllowUpgrade());
    spellIcon->SetSprite(spell->Icon());
    UpdateText();
    TryShowInDeckMark();
    GetSceneObject().SetActive(true);
}

void SpellCardHelper::UpdateText() {
    const GameLogic::SpellAsset* spell = _context.GetSpellConfig();
    if (!spell) return;
    if (spellName) spellName->SetText(spell->Header());
    if (spellShortDescription) spellShortDescription->SetText(spell->ShortDescription());
}

void SpellCardHelper::Awake() {
    if (selectionButton) _clicks = selectionButton->OnClickEvent.Subscribe([this] { CardSelectedEvent.Invoke(); });
}

void SpellCardHelper::TryShowInDeckMark() const {
    const bool isInUse = _context.IsCardSelected();
    inDeckMark->Show(isInUse);
    // A spell in use without a known owner keeps its mark visible but unlit.
    if (isInUse) ShowSpellOwner(*inDeckMark, _context.CharacterIndex());
}

}  // namespace GameUI
