#pragma once

#include "game/legacy_ui/base/highlights/ProgressTextHelper.h"
#include "game/legacy_ui/menu/spells/DeckSlotHelper.h"
#include "generic/pools/ContentAllocator.h"

namespace GameUI {

/// Counts the filled slots of the squad's decks against all of them. The characters' own spells are in neither number.
class SpellFillInfoHelper final : public Generic::ProgressTextHelper {
public:
    void UpdateContext();

    REFLECT(SpellFillInfoHelper, (Generic::ProgressTextHelper))
};

/// A strip of the squad's spells: for each member its own, and then its deck. The commands of a spell's card work on
/// the slot that is highlighted here, so it is the `ISpellDeck` service from `Show` until `Hide`.
class SpellDeckPanel final : public Engine::Component, public ISpellDeck {
public:
    Event<const DeckSlotHelper&> DeckSlotClickedEvent;

    Engine::Handle<SpellFillInfoHelper> spellFillInfoHelper;
    /// The part of the strip that is seen.
    Engine::Handle<Engine::RectTransform> spellContentSafeZone;
    /// Its root is what scrolls. That and the slots need their pivots on their left edges.
    Generic::ContentAllocator<Engine::RectTransform, DeckSlotHelper> deckSlotAllocator;

    /// Null when the strip is empty.
    [[nodiscard]] const DeckSlotHelper* Highlighted() const { return _highlighted; }
    [[nodiscard]] std::optional<Slot> HighlightedSlot() const override;

    void Show();
    void Hide();

    /// Builds the strip anew, with the default highlight.
    void UpdateContext();
    /// The same, and then `OnCardSelected`.
    void UpdateContext(SpellCardInfoContext context);
    /// A negative index stands for the default: the second slot, which is where the first deck usually begins.
    void HighlightSlot(int deckIndex);
    /// Highlights the slot that holds the spell. If none does, it only moves the highlight off a spell that is in no
    /// deck.
    void OnCardSelected(SpellCardInfoContext context);

private:
    void OnDestroy() override;

    void AddSlot(int spellIndex, int characterIndex = Ostrevan::NO_INDEX, int slotIndex = Ostrevan::NO_INDEX);
    void OnSlotSelected(const DeckSlotHelper& slot);
    /// Scrolls as little as it must to show the highlighted slot.
    void UpdateRectTransforms() const;

    Engine::Handle<DeckSlotHelper> _highlighted;
    Subscriptions _clicks;

    REFLECT(SpellDeckPanel, (Engine::Component), spellFillInfoHelper, spellContentSafeZone, deckSlotAllocator)
};

}  // namespace GameUI
