#pragma once

#include <span>
#include <vector>

#include "game/legacy_ui/cards/CardInfoPanel.h"
#include "game/legacy_ui/menu/selection/CardPlace.h"
#include "game/legacy_ui/places/ReservedPlacePanel.h"
#include "interop/rules/ProgressLineConfig.h"

namespace GameUI {

/// A list of character or spell cards, of which one may be selected. An element index is a position in the list, and a
/// context index the character's or spell's place in the rules; -1 is none.
class CardSelectionPanel : public Generic::ReservedPlacePanelOf<CardPlace> {
public:
    [[nodiscard]] int SelectedElementIndex() const { return _selectedElementIndex; }
    [[nodiscard]] int ContextIndexAt(int elementIndex) const { return At(_elementIndexToContextIndex, elementIndex); }

    virtual void OnElementSelected(int elementIndex) = 0;
    /// A card that is not listed clears the selection.
    void OnContextSelected(int contextIndex);

protected:
    /// Lists all that the rules do not hide, the bought ones first, with nothing selected.
    template <class TValue>
    void ShowCards(const Ostrevan::ProgressLineConfig<TValue>& line,
                   std::span<const Ostrevan::ProgressValue> progress) {
        std::vector<int> bought;
        std::vector<int> others;
        for (int index = 0; index < CountOf(progress); ++index) {
            const TValue* config = line.Find(index);
            if (config && !config->hide) (progress[index].Level > 0 ? bought : others).push_back(index);
        }
        bought.insert(bought.end(), others.begin(), others.end());
        ShowList(std::move(bought));
    }

    /// Brings back the card that was selected.
    void SetSelectedElement(int elementIndex);

    /// Hands the selected card to the panels that are open, and opens the short one in its place if neither is.
    template <class T>
    void ShowSelectedIn(ShortCardInfoPanel<T>& shortPanel, FullCardInfoPanel<T>& fullPanel, const T& context) const {
        PlaceShortPanel(shortPanel, fullPanel);
        if (shortPanel.IsShowed()) shortPanel.UpdateContext(context);
        if (fullPanel.IsShowed()) fullPanel.UpdateContext(context);
        ReShowElement(_selectedElementIndex);
    }

private:
    void OnInstantiatePlace(CardPlace& place) final { place.panel = this; }

    void ShowList(std::vector<int> contextIndexes);
    void PlaceShortPanel(const CardButtonsPanel& shortPanel, const CardButtonsPanel& fullPanel) const;

    int _selectedElementIndex = Ostrevan::NO_INDEX;
    std::vector<int> _elementIndexToContextIndex;

    REFLECT(CardSelectionPanel, (Generic::ReservedPlacePanel))
};

}  // namespace GameUI
