/*
 * Links one place to its panel: showing it looks up the card by element index, and selecting the
 * card reports that same index back.
 */
#include "game/legacy_ui/menu/selection/CardPlace.h"

#include "game/legacy_ui/menu/selection/CardSelectionPanel.h"

namespace GameUI {

void CardPlace::Awake() {
    ReservedPlace::Awake();
    _selections = CardSelectedEvent().Subscribe(this, &CardPlace::OnCardSelected);
}

void CardPlace::OnShow() {
    ShowHideCard(panel->ContextIndexAt(elementIndex), elementIndex != panel->SelectedElementIndex());
}

void CardPlace::OnCardSelected() const {
    panel->OnElementSelected(elementIndex);
}

}  // namespace GameUI
