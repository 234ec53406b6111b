/*
 * Answers questions about a spell by looking its index up in the spell service, and turns the
 * player's choices into events sent there. The value holds nothing but the index, so level, deck
 * and slot are worked out again on each call. Applying and replacing first ask the deck panel for
 * its highlighted slot; replacing then hands over to the context in that slot, which puts the new
 * spell in its own place.
 */
#include "game/legacy_ui/cards/SpellCardInfoContext.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/config/meta/SpellMetaUpgradeLineConfig.h"
#include "game/meta/legacy/LegacySpellService.h"
#include "interop/events/SpellEvents.h"
#include "interop/rules/SpellsModelConfig.h"

using namespace Corvantis;
using namespace GameMeta;
using namespace Ostrevan;

namespace GameUI {
namespace {

const LegacySpellService& Spells() {
    return ServiceLocator<LegacySpellService>::Get();
}

std::optional<ISpellDeck::Slot> HighlightedSlot() {
    // The panel is registered only while shown, so no panel and no highlight give the same empty
    // answer.
    const ISpellDeck* deck = ServiceLocator<ISpellDeck>::Instance();
    return deck ? deck->HighlightedSlot() : std::nullopt;
}

}  // namespace

const SpellMetaUpgradeLineConfig* SpellCardInfoContext::MetaUpgradeLine() const {
    return Spells().GetMetaUpgradeLine(CardIndex());
}

const SpellValueConfig* SpellCardInfoContext::SpellModelConfig() const {
    return Spells().GetModelConfig(CardIndex());
}

const GameLogic::SpellAsset* SpellCardInfoContext::GetSpellConfig() const {
    const SpellMetaUpgradeLineConfig* line = MetaUpgradeLine();
    return line ? line->upgradeLine.config : nullptr;
}

int SpellCardInfoContext::CurrentLevel() const {
    return Spells().GetLevel(CardIndex());
}

int SpellCardInfoContext::MaxLevel() const {
    const SpellValueConfig* config = SpellModelConfig();
    return config ? config->MaxLevel() : 0;
}

const LevelUpRequirementsConfig& SpellCardInfoContext::GetLevelUpRequirementsConfig() const {
    // The current level is the index of the step to the next: entry 0 is the first purchase, and
    // at level 2 entry 2 holds what level 3 takes.
    return At(Require(SpellModelConfig(), "spell").levelUpConfigs, CurrentLevel()).requirements;
}

int SpellCardInfoContext::CharacterIndex() const {
    return Spells().GetCharacterIndexBySpell(CardIndex());
}

int SpellCardInfoContext::AttachedToCharacterModelIndex() const {
    const auto& decks = Spells().GetSpellsGameModel().CharactersSpellsSelection;
    return decks ? decks->IsAnyHaveSpell(CardIndex()).value_or(NO_INDEX) : NO_INDEX;
}

int SpellCardInfoContext::SlotIndex() const {
    const int character = AttachedToCharacterModelIndex();
    // The check comes before the lookup, as -1 must not index the decks. The result counts within
    // that character's deck, not across the squad.
    return character < 0 ? NO_INDEX
                         : Spells().GetSpellsGameModel().Decks()[character].GetInnerIndexByModelIndex(CardIndex());
}

bool SpellCardInfoContext::CanReplace() const {
    const auto slot = HighlightedSlot();
    // A highlighted spell that no deck holds has the slot -1 and cannot be replaced.
    return slot && slot->context.SlotIndex() >= 0;
}

bool SpellCardInfoContext::CanApplyCard() const {
    return Spells().GetAnyFirstEmptySlot().slotIndex >= 0;
}

bool SpellCardInfoContext::IsPurchaseLocked() const {
    const SpellValueConfig* config = SpellModelConfig();
    return config && config->purchaseLocked;
}

bool SpellCardInfoContext::AllowUpgrade() const {
    // Tries the same event that `UpgradeCard` sends, so the button and the purchase go by one set
    // of rules.
    return PurchaseSpellLevelEvent(CardIndex()).Try(Spells().GetGameModel());
}

bool SpellCardInfoContext::ApplyCard() const {
    const auto slot = HighlightedSlot();
    if (!slot) return false;
    // The highlight only picks the character here: the spell goes to the first empty slot of that
    // deck.
    const int character = slot->attachedCharIndex;
    return Spells().SendEvent(SetSpellSelectionEvent(Spells().GetFirstEmptySlot(character), CardIndex(), character));
}

bool SpellCardInfoContext::ReplaceCard() const {
    const auto slot = HighlightedSlot();
    // The call is on the highlighted context, not on this one. If it is in slot 1 of character 0
    // and this is spell 7, the event sets slot 1 of character 0 to 7.
    return slot && slot->context.PutInMyPlace(CardIndex());
}

bool SpellCardInfoContext::UpgradeCard() const {
    return Spells().SendEvent(PurchaseSpellLevelEvent(CardIndex()));
}

// Slot and character come from where this spell is now, before the event changes it. `RemoveCard`
// passes -1 to leave the place empty.
bool SpellCardInfoContext::PutInMyPlace(int spellIndex) const {
    return Spells().SendEvent(SetSpellSelectionEvent(SlotIndex(), spellIndex, AttachedToCharacterModelIndex()));
}

}  // namespace GameUI
