/*
 * Answers for a character by its index, and turns the card's commands into events for
 * `LegacyCharacterService`. A context stores just two indices: level, experience and configs are
 * fetched on each call and so stay current, while the slot is a copy from when it was made.
 */
#include "game/legacy_ui/cards/CharacterCardInfoContext.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/meta/legacy/LegacyCharacterService.h"
#include "interop/events/CharacterEvents.h"
#include "interop/rules/CharactersModelConfig.h"

using namespace GameMeta;
using namespace Ostrevan;

namespace GameUI {
namespace {

LegacyCharacterService& Characters() {
    return Corvantis::ServiceLocator<LegacyCharacterService>::Get();
}

}  // namespace

CharacterCardInfoContext::CharacterCardInfoContext(int cardIndex)
    : CharacterCardInfoContext(cardIndex, Characters().GetSlotIndex_ByIndex(cardIndex)) {}

CharacterCardInfoContext CharacterCardInfoContext::FromSlotIndex(int slotIndex) {
    // An empty slot gives a negative card index but keeps its slot index, so `IsEmpty` and
    // `IsCardSelected` can both be true.
    return {Characters().GetIndex_BySlotIndex(slotIndex), slotIndex};
}

const PlayerCharacterConfig* CharacterCardInfoContext::MetaConfig() const {
    return _cardIndex < 0 ? nullptr : Characters().GetMetaConfig_ByIndex(_cardIndex, 1);
}

const PlayerCharacterMetaUpgradeLineConfig* CharacterCardInfoContext::MetaUpgradeLine() const {
    return Characters().GetMetaUpgradeLine_ByIndex(_cardIndex);
}

const CharacterValueConfig* CharacterCardInfoContext::CharacterModelConfig() const {
    return Characters().GetModelConfig_ByIndex(_cardIndex);
}

int CharacterCardInfoContext::CurrentLevel() const {
    return Characters().GetLevel_ByIndex(_cardIndex);
}

int CharacterCardInfoContext::CurrentExperience() const {
    return Characters().GetExperience_ByIndex(_cardIndex);
}

int CharacterCardInfoContext::MaxLevel() const {
    const CharacterValueConfig* config = CharacterModelConfig();
    // With no character this is 0 and the level is -1. As -1 < 0 would pass for an upgrade,
    // `HasUpgrade` tests the card index first.
    return config ? config->MaxLevel() : 0;
}

int CharacterCardInfoContext::RequiredExperience() const {
    return HasUpgrade() ? GetLevelUpRequirementsConfig().experienceToNextLevel : 0;
}

const LevelUpRequirementsConfig& CharacterCardInfoContext::GetLevelUpRequirementsConfig() const {
    // Indexed by the present level: at level 0, not yet bought, entry 0 holds the price of buying,
    // and at level 2, entry 2 holds the price of level 3.
    return At(Require(CharacterModelConfig(), "character").levelUpConfigs, CurrentLevel()).requirements;
}

bool CharacterCardInfoContext::IsSlotSelected() const {
    // The first test keeps a card without a slot from matching a selected index that is negative
    // too.
    return IsCardSelected() && _slotIndex == Characters().SelectedSlotIndex();
}

bool CharacterCardInfoContext::CanBeRemoved() const {
    // The last character stays: with one busy slot this is false, with two it can be true.
    return IsSlotSelected() && Characters().GetCharactersGameModel().BusySlotsCount() > 1;
}

bool CharacterCardInfoContext::CanApplyCard() const {
    const LegacyCharacterService& characters = Characters();
    // The selected slot must be empty and the character in no slot. Both are asked of the service,
    // not read from `_slotIndex`.
    return characters.GetIndex_BySlotIndex(characters.SelectedSlotIndex()) < 0 &&
           characters.GetSlotIndex_ByIndex(_cardIndex) < 0;
}

bool CharacterCardInfoContext::IsPurchaseLocked() const {
    const CharacterValueConfig* config = CharacterModelConfig();
    return config && config->purchaseLocked;
}

bool CharacterCardInfoContext::AllowUpgrade() const {
    // Tries the very event that `UpgradeCard` sends, so the conditions of a purchase are not
    // repeated here.
    return PurchaseCharacterLevelEvent(_cardIndex).Try(Characters().GetGameModel());
}

bool CharacterCardInfoContext::ApplyCard() const {
    // Also serves `ReplaceCard`, as the event names the slot and the card to put there.
    return Characters().SendEvent(SetCharacterSelectionEvent(Characters().SelectedSlotIndex(), _cardIndex, false));
}

bool CharacterCardInfoContext::RemoveCard() const {
    // Clears the card's own slot, which is the selected one whenever `CanBeRemoved` holds.
    return Characters().SendEvent(SetCharacterSelectionEvent(_slotIndex, NO_INDEX, false));
}

bool CharacterCardInfoContext::SwapCard() const {
    // `CanSwap` holds only if these two slots differ.
    return Characters().SendEvent(SwapCharacterSelectionOrderEvent(Characters().SelectedSlotIndex(), _slotIndex));
}

bool CharacterCardInfoContext::UpgradeCard() const {
    return Characters().SendEvent(PurchaseCharacterLevelEvent(_cardIndex));
}

}  // namespace GameUI
