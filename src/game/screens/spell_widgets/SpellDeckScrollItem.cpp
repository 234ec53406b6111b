/*
 * Draws one deck slot as a toggle frame, a spell and a character. A model is drawn when shown and
 * again on each of its updates, until hiding or clearing the layout drops the subscription.
 */
#include "game/screens/spell_widgets/SpellDeckScrollItem.h"

#include "game/client/SpellDeckSlotClientModel.h"

using namespace Game;
using namespace Infrastructure;

namespace GameUI {

void SpellDeckScrollItem::SetSelected(bool selected, bool immediate) {
    // DrawSlot reads the flag back from the args, so a later slot update redraws the frame in the
    // state set here.
    GetArgs().selected = selected;
    _toggle->Toggle(selected, immediate);
}

void SpellDeckScrollItem::OnLayoutInstalled() {
    CreateWidget(_toggle, Layout().toggle);
    _toggle->Toggle(false, /*immediate=*/true);
    _toggle->SetOverrideActionOnClick([this](IButtonWidget&) { Clicked.Invoke(*this); });
    CreateWidget(_spell, Layout().spell);
    CreateWidget(_attachedCharacter, Layout().character);
}

void SpellDeckScrollItem::OnShow(Args& args) {
    // Without a model there is nothing to draw or to subscribe to.
    if (!args.model) return OnReset();
    DrawSlot(*args.model);
    _slotChanges = args.model->Updated.Subscribe(this, &SpellDeckScrollItem::DrawSlot);
}

void SpellDeckScrollItem::DrawSlot(SpellDeckSlotClientModel& slot) {
    _toggle->Show({.isOn = GetArgs().selected}, /*immediate=*/true);
    if (Layout().defaultMarker) Layout().defaultMarker->SetActive(slot.IsDefault());

    if (slot.Spell()) {
        SpellWidgetExt::Show(*_spell, slot.Spell());
    } else {
        _spell->Hide();
    }

    if (slot.Character()) {
        CharacterWidgetExt::Show(*_attachedCharacter, slot.Character());
    } else {
        _attachedCharacter->Hide();
    }
}

}  // namespace GameUI
