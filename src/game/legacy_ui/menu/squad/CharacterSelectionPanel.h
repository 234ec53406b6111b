#pragma once

#include "game/legacy_ui/cards/CharacterInfoPanels.h"
#include "game/legacy_ui/menu/selection/CardSelectionPanel.h"
#include "game/legacy_ui/menu/squad/CharacterSquadCirclePanel.h"

namespace GameUI {

class CharacterCardPlace final : public CardPlace {
public:
    Engine::Handle<CharacterCardHelper> cardHelper;

private:
    [[nodiscard]] Event<>& CardSelectedEvent() const override { return cardHelper->CardSelectedEvent; }
    void ShowHideCard(int contextIndex, bool show) const override {
        cardHelper->ShowHide(CharacterCardInfoContext(contextIndex), show);
    }

    REFLECT(CharacterCardPlace, (CardPlace), cardHelper)
};

/// The characters to choose from for the selected slot. A change of the squad closes the info panels; a purchase leaves
/// them open.
class CharacterSelectionPanel final : public CardSelectionPanel {
public:
    /// It does not hide itself.
    Event<> CloseClickedEvent;

    Engine::Handle<Generic::ButtonHelper> close;
    /// Shows the slot's character at first, and then whoever was chosen last.
    Engine::Handle<CharacterCardHelper> selectedSlotCardHelper;
    /// For going on to another slot.
    Engine::Handle<CharacterSquadCirclePanel> squadCirclePanel;
    Engine::Handle<CharacterShortInfoPanel> shortInfoPanel;
    Engine::Handle<CharacterFullInfoPanel> fullInfoPanel;

    void Show();
    void Hide() const { GetSceneObject().SetActive(false); }

    void OnElementSelected(int elementIndex) override;

private:
    void Awake() override;

    void ListenTo(CardInfoPanelBase<CharacterCardInfoContext>& infoPanel);
    void OnCloseClicked();
    void ShowFullInfo(CharacterCardInfoContext context) const;
    void HideInfoPanels() { OnElementSelected(Ostrevan::NO_INDEX); }
    void OnCardUpdated(CharacterCardInfoContext context) const;

    Subscriptions _subscriptions;

    REFLECT(CharacterSelectionPanel, (CardSelectionPanel), close, selectedSlotCardHelper, squadCirclePanel,
            shortInfoPanel, fullInfoPanel)
};

}  // namespace GameUI
