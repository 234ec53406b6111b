/*
 * Shows the squad's spells as one strip of slots and keeps one of them highlighted for the
 * commands of a spell's card. Show registers the panel as the ISpellDeck service and rebuilds the
 * strip, and each rebuild falls back to the default highlight. Clicks on a slot and spells chosen
 * elsewhere both end in HighlightSlot, after which the strip scrolls to the result. The order of
 * allocation matters, since a slot's deckIndex is its place in the allocator and is later used to
 * look it up.
 */
#include "game/legacy_ui/menu/spells/SpellDeckPanel.h"

#include <algorithm>

#include "game/config/meta/PlayerCharacterConfig.h"
#include "game/config/meta/SpellMetaUpgradeLineConfig.h"
#include "game/meta/legacy/LegacyCharacterService.h"
#include "game/meta/legacy/LegacySpellService.h"

namespace GameUI {

using namespace GameMeta;
using namespace Ostrevan;
using Corvantis::ServiceLocator;

// The first number leaves out empty deck slots, while the second is the service's whole deck
// length, so the two meet once every slot is filled.
void SpellFillInfoHelper::UpdateContext() {
    const auto& spells = ServiceLocator<LegacySpellService>::Get();
    const auto& decks = Require(spells.GetSpellsGameModel().CharactersSpellsSelection, "decks");
    const std::span<const int> squad = spells.GetGameModel().CharactersGameModel.Slots();
    SetProgress(decks.GetSpellsAmount(squad, /*countEmptySlots=*/false), spells.DeckLength());
}

std::optional<ISpellDeck::Slot> SpellDeckPanel::HighlightedSlot() const {
    if (!_highlighted) return std::nullopt;
    return Slot{_highlighted->cardContext, _highlighted->attachedCharIndex};
}

void SpellDeckPanel::Show() {
    ServiceLocator<ISpellDeck>::Register(this);
    GetSceneObject().SetActive(true);
    UpdateContext();
}

void SpellDeckPanel::Hide() {
    ServiceLocator<ISpellDeck>::UnRegister(this);
    GetSceneObject().SetActive(false);
}

// Restarts the allocator's count and then adds slots in squad order. A character without a config
// adds nothing, neither its own spells nor its deck.
void SpellDeckPanel::UpdateContext() {
    spellFillInfoHelper->UpdateContext();

    const auto& characters = ServiceLocator<LegacyCharacterService>::Get();
    const GameModel& model = characters.GetGameModel();
    deckSlotAllocator.SetLength(0);
    for (const int character : model.CharactersGameModel.Slots()) {
        const PlayerCharacterConfig* config = characters.GetMetaConfig_ByIndex(character, /*minLevel=*/1);
        if (!config) continue;

        // These slots keep NO_INDEX for character and slot, which sets them apart from the deck
        // slots added below.
        for (const auto* ownSpell : config->playerCharacter.defaultSpellConfigs) AddSlot(ownSpell->spellIndex);
        const auto decks = model.SpellsGameModel.Decks();
        // Decks are looked up by the character's index, not by its position in the squad.
        const CharacterSpellValue& deck = At(decks, character);
        for (int slot = 0; slot < deck.SelectedIdsLength(); ++slot) {
            AddSlot(deck.GetSelectedModelIndex(slot), character, slot);
        }
    }
    deckSlotAllocator.SetupLenght(deckSlotAllocator.Length());
    HighlightSlot(NO_INDEX);
}

// The rebuild has just put the highlight on the default slot, so the spell must be looked for
// afterwards.
void SpellDeckPanel::UpdateContext(SpellCardInfoContext context) {
    UpdateContext();
    OnCardSelected(context);
}

// The old slot is switched off before the new one is switched on, so choosing the same slot again
// leaves it lit. For the default, a strip of 5 slots gives index 1, a strip of one gives 0, and an
// empty strip gives -1 and so no highlight.
void SpellDeckPanel::HighlightSlot(int deckIndex) {
    if (_highlighted) _highlighted->HighlightSlot(false);
    if (deckIndex < 0) deckIndex = std::min(1, deckSlotAllocator.Length() - 1);
    _highlighted = deckIndex < 0 ? nullptr : &deckSlotAllocator[deckIndex];
    if (_highlighted) _highlighted->HighlightSlot(true);
}

// The search stops at the first slot with this spell. Without a match a highlighted deck slot
// stays as it is, so that a new spell can still be applied to it, and otherwise NO_INDEX asks
// HighlightSlot for the default.
void SpellDeckPanel::OnCardSelected(SpellCardInfoContext context) {
    if (context == SpellCardInfoContext() || !_highlighted) return;

    int deckIndex = NO_INDEX;
    for (int i = 0; i < deckSlotAllocator.Length() && deckIndex < 0; ++i) {
        if (deckSlotAllocator[i].cardContext == context) deckIndex = i;
    }
    if (deckIndex < 0 && _highlighted->cardContext.IsAttachedToCharacter()) return;
    HighlightSlot(deckIndex);
    UpdateRectTransforms();
}

// Covers a panel that is destroyed without Hide, which would leave the locator with a pointer to a
// dead object.
void SpellDeckPanel::OnDestroy() {
    ServiceLocator<ISpellDeck>::UnRegister(this);
}

void SpellDeckPanel::AddSlot(int spellIndex, int characterIndex, int slotIndex) {
    // The click subscription is left to the allocator's callback, because AddSlot runs again on
    // every rebuild and subscribing below would add one more each time to a slot that is reused.
    DeckSlotHelper& slot = deckSlotAllocator.Allocate([this](DeckSlotHelper& made) {
        _clicks += made.OnClickContextEvent.Subscribe(this, &SpellDeckPanel::OnSlotSelected);
    });
    slot.Show();
    slot.deckIndex = deckSlotAllocator.Length() - 1;
    slot.attachedCharIndex = characterIndex;
    slot.attachedSlotIndex = slotIndex;
    slot.cardContext = SpellCardInfoContext(spellIndex);
    slot.Initialize();
}

// The highlight moves first, so listeners that ask for HighlightedSlot get the clicked one. They
// may move it again or rebuild the strip, which is why the scrolling comes last and reads
// _highlighted afresh.
void SpellDeckPanel::OnSlotSelected(const DeckSlotHelper& slot) {
    HighlightSlot(slot.deckIndex);
    DeckSlotClickedEvent.Invoke(slot);
    UpdateRectTransforms();
}

void SpellDeckPanel::UpdateRectTransforms() const {
    if (!_highlighted) return;
    // The slot may have come in this very frame.
    Engine::LayoutRebuilder::Flush();

    const Engine::RectTransform& slot = _highlighted->GetRectTransform();
    // These are the strip positions that put the slot on either edge of the visible part. A slot
    // at 500 that is 100 wide, in a view of 300, gives -500 and -300: a strip at 0 moves to -300,
    // and one at -400 stays.
    const float onLeftEdge = -slot.AnchoredPosition().x;
    const float onRightEdge = onLeftEdge + spellContentSafeZone->Size().x - slot.Size().x;
    Engine::RectTransform& strip = *deckSlotAllocator.contentRoot;
    const Vec2 position = strip.AnchoredPosition();
    // A slot wider than the view would put the right limit below the left one, which std::clamp
    // does not allow. The max then pins the slot's left edge.
    strip.SetAnchoredPosition({std::clamp(position.x, onLeftEdge, std::max(onLeftEdge, onRightEdge)), position.y});
}

}  // namespace GameUI
