/*
 * Shows one squad slot and reports clicks on it together with the context it was last given.
 */
#include "game/legacy_ui/menu/squad/CharacterSlotCardHelper.h"

namespace GameUI {

// A negative card index means an empty slot, which swaps the card for the plus sign. The button
// works in both cases.
void CharacterSlotCardHelper::Show(CharacterCardInfoContext context) {
    _context = context;
    const bool isOccupied = context.CardIndex() >= 0;
    characterCardHelper->ShowHide(context, isOccupied);
    plusButtonView->SetActive(!isOccupied);
    if (selectionHighlight) selectionHighlight->Highlight(context.IsSlotSelected());
    GetSceneObject().SetActive(true);
}

void CharacterSlotCardHelper::Awake() {
    // The context is read at the time of the click, so this one subscription stays right however
    // often Show changes it.
    _clicks = selectionButton->OnClickEvent.Subscribe([this] { CardSelectedEvent.Invoke(_context); });
}

}  // namespace GameUI
