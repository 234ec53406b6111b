/*
 * Keeps the list of shown cards and the selection, translating context indexes into list
 * positions.
 */
#include "game/legacy_ui/menu/selection/CardSelectionPanel.h"

#include <algorithm>

namespace GameUI {

using Ostrevan::NO_INDEX;

void CardSelectionPanel::OnContextSelected(int contextIndex) {
    const auto& listed = _elementIndexToContextIndex;
    const auto found = std::ranges::find(listed, contextIndex);
    OnElementSelected(found != listed.end() ? Narrow<int>(found - listed.begin()) : NO_INDEX);
}

void CardSelectionPanel::SetSelectedElement(int elementIndex) {
    // The new index is stored before the old place is redrawn, because that place compares itself
    // with it. Going from 2 to 5, place 2 sees 5 and shows its card again.
    ReShowElement(std::exchange(_selectedElementIndex, elementIndex));
}

void CardSelectionPanel::ShowList(std::vector<int> contextIndexes) {
    _elementIndexToContextIndex = std::move(contextIndexes);
    // Both fields are set before `Show`, as the places read them when shown.
    _selectedElementIndex = NO_INDEX;
    Show(CountOf(_elementIndexToContextIndex));
}

void CardSelectionPanel::PlaceShortPanel(const CardButtonsPanel& shortPanel, const CardButtonsPanel& fullPanel) const {
    Engine::RectTransform& rect = shortPanel.GetRectTransform();
    if (!shortPanel.IsShowed() && !fullPanel.IsShowed()) {
        PutIntoContent(rect, rect.Size());
        shortPanel.Show();
    }
    if (shortPanel.IsShowed()) rect.SetAnchoredPosition(GetPlacePosition(_selectedElementIndex));
}

}  // namespace GameUI
