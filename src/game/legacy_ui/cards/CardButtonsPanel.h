#pragma once

#include "game/legacy_ui/base/buttons/ButtonHelper.h"
#include "game/legacy_ui/cards/ICardInfoContext.h"

namespace GameUI {

/// The buttons of a card's info panel, and the rules for which of them show. `CardInfoPanelBase` gives them a card.
class CardButtonsPanel : public Engine::UIBehaviour {
public:
    Engine::Handle<Generic::ButtonHelper> apply;
    Engine::Handle<Generic::ButtonHelper> remove;
    Engine::Handle<Generic::ButtonHelper> replace;
    Engine::Handle<Generic::ButtonHelper> swap;
    Engine::Handle<Generic::ButtonHelper> buy;
    Engine::Handle<Generic::ButtonHelper> upgrade;
    /// Optional: stands in for `buy` while the card cannot be bought, and does nothing.
    Engine::Handle<Generic::ButtonHelper> lock;
    /// Optional: stands in for `upgrade` at the highest level.
    Engine::Handle<Engine::SceneObject> maxUpgrade;

    [[nodiscard]] bool IsShowed() const { return GetSceneObject().ActiveSelf(); }
    void Show() const { GetSceneObject().SetActive(true); }
    void Hide() const { GetSceneObject().SetActive(false); }

    virtual void ApplyCard() = 0;
    virtual void RemoveCard() = 0;
    virtual void ReplaceCard() = 0;
    virtual void SwapCard() = 0;
    virtual void UpgradeCard() = 0;

protected:
    /// Binds the buttons, on waking. They stay bound while the panel is hidden.
    virtual void Initialize();
    /// A button that is left out is passed over.
    void Bind(Generic::ButtonHelper* button, Action onClick);

    void RefreshButtons(const ICardInfoContext& card) const;
    /// Shows `info` unless a purchase is on offer, and in place of one that cannot be made.
    void PreferPurchaseTo(const Generic::ButtonHelper& info) const;

private:
    void Awake() final;
    void OnDestroy() final { _clicks.Clear(); }

    void RefreshSlotButtons(const ICardInfoContext& card) const;
    void RefreshPurchaseButtons(const ICardInfoContext& card) const;

    Subscriptions _clicks;

    REFLECT(CardButtonsPanel, (Engine::UIBehaviour), apply, remove, replace, swap, buy, upgrade, lock, maxUpgrade)
};

}  // namespace GameUI
