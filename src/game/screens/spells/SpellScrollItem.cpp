/*
 * Shows a spell with its carrier, and opens or closes its menu. Each showing starts with a closed
 * menu and then draws the spell, its purchase state and its carrier. A change in any deck slot
 * looks up the carrier again, since the spell may have moved into or out of that slot.
 */
#include "game/screens/spells/SpellScrollItem.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/client/SpellDeckService.h"

using namespace Game;

namespace GameUI {

void SpellScrollItem::SetContextMenuActive(bool active, Buttons buttons, bool immediate) {
    Layout().sortingOverrider->SetOrder(active ? LIFTED_ORDER : 0);
    if (active) {
        _buttonGroup->Show(std::move(buttons), immediate);
    } else {
        _buttonGroup->Hide(/*reset=*/true, immediate);
    }
}

void SpellScrollItem::OnInitialized() {
    _deck = &Corvantis::ServiceLocator<SpellDeckService>::Get();
}

void SpellScrollItem::OnLayoutInstalled() {
    CreateWidget(_spell, Layout().spell);
    CreateWidget(_attachedCharacter, Layout().character);
    CreateWidget(_buttonGroup, Layout().buttonGroup);
    KeepWithLayout(Layout().button->Clicked.Subscribe([this] { Clicked.Invoke(*this); }));
    Layout().sortingOverrider->Setup(Layer());
    _rectTapDetector.emplace(UIRectTapDetector::Rects{Layout().buttonGroup->rectTransform},
                             [this] { OutOfBoundsClicked.Invoke(*this); });
}

void SpellScrollItem::OnLayoutCleared() {
    // The detector holds a rectangle of this layout, so it must not outlive it.
    _rectTapDetector.reset();
    _deckChanges.Dispose();
}

void SpellScrollItem::OnShow(Args& args) {
    if (!args.spell) return OnReset();

    // A recycled cell may still have the last spell's menu open; closing it at once keeps that
    // animation off the new spell.
    SetContextMenuActive(false, nullptr, /*immediate=*/true);
    SpellWidgetExt::Show(*_spell, args.spell);
    PlayAnimation(args.spell->IsPurchased() ? PURCHASED_STATE_KEY : NOT_PURCHASED_STATE_KEY);

    ShowOwner();
    _deckChanges = _deck->SlotUpdated.Subscribe([this](SpellDeckSlotClientModel&) { ShowOwner(); });
}

void SpellScrollItem::ShowOwner() {
    // The lookup yields the slot itself, and a slot without a character shows no carrier.
    const auto slot = _deck->IsUsed(Require(Spell(), "spell"));
    if (slot && slot->Character()) {
        CharacterWidgetExt::Show(*_attachedCharacter, slot->Character());
    } else {
        _attachedCharacter->Hide();
    }
}

}  // namespace GameUI
