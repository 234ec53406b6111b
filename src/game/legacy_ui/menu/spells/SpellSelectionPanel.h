#pragma once

#include "game/legacy_ui/menu/selection/CardSelectionPanel.h"
#include "game/legacy_ui/menu/spells/DeckSlotHelper.h"
#include "game/legacy_ui/menu/spells/SpellInfoPanels.h"

namespace GameUI {

class SpellCardPlace final : public CardPlace {
public:
    Engine::Handle<SpellCardHelper> spellCardHelper;

private:
    [[nodiscard]] Event<>& CardSelectedEvent() const override { return spellCardHelper->CardSelectedEvent; }
    void ShowHideCard(int contextIndex, bool show) const override {
        spellCardHelper->ShowHide(SpellCardInfoContext(contextIndex), show);
    }

    REFLECT(SpellCardPlace, (CardPlace), spellCardHelper)
};

/// The spells to choose from for the decks. When a replacement is refused it goes into replace mode, in which the next
/// deck slot that is clicked gets the selected spell.
class SpellSelectionPanel final : public CardSelectionPanel {
public:
    /// After a change of the decks or a purchase.
    Event<SpellCardInfoContext> UpdateCardEvent;
    /// With the default context when the selection is cleared.
    Event<SpellCardInfoContext> SelectCardEvent;

    /// Shown in replace mode.
    Engine::Handle<Generic::ButtonHelper> cancelReplacing;
    Engine::Handle<SpellFullInfoPanel> fullInfoPanel;
    Engine::Handle<SpellShortInfoPanel> shortInfoPanel;

    void Show();

    void OnElementSelected(int elementIndex) override;
    void OnDeckSlotClicked(const DeckSlotHelper& slot);

private:
    void Awake() override;

    void ListenTo(CardInfoPanelBase<SpellCardInfoContext>& infoPanel);
    void ShowFullInfoPanel(SpellCardInfoContext context) const;
    void HideInfoPanel();
    void OnCardUpdated(SpellCardInfoContext context) const;

    void Replacing();
    void EndReplacing();
    void ApplyReplace(int characterIndex, int slotIndex);

    bool _replacing = false;
    Subscriptions _subscriptions;

    REFLECT(SpellSelectionPanel, (CardSelectionPanel), cancelReplacing, fullInfoPanel, shortInfoPanel)
};

}  // namespace GameUI
