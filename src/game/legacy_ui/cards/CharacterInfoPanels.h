#pragma once

#include "game/legacy_ui/cards/CardInfoPanel.h"
#include "game/legacy_ui/cards/CharacterCardHelper.h"
#include "game/legacy_ui/resources/ResourceCost.h"
#include "game/legacy_ui/resources/StatsInfoPanel.h"

namespace GameUI {

/// Takes no context while it is hidden: show it first.
class CharacterShortInfoPanel final : public ShortCardInfoPanel<CharacterCardInfoContext> {
public:
    Engine::Handle<CharacterCardHelper> card;

    void UpdateContext(CharacterCardInfoContext context) override;

    REFLECT(CharacterShortInfoPanel, (ShortCardInfoPanel), card)
};

/// Adds the description, the stats and the price of the next level. It too takes no context while it is hidden.
class CharacterFullInfoPanel final : public FullCardInfoPanel<CharacterCardInfoContext> {
public:
    Engine::Handle<CharacterCardHelper> card;
    /// Optional.
    Engine::Handle<Engine::Label> description;
    Engine::Handle<StatsInfoPanel> statsInfoPanel;
    std::vector<Engine::Handle<ResourceCostPanelHelper>> currencyCostPanels;
    Engine::Handle<ResourceCostPanelHelper> materialsCostPanel;

    void UpdateContext(CharacterCardInfoContext context) override;
    void UpdateText() const;

private:
    void OnEnable() override;
    void OnDisable() override { _languageChanges.Dispose(); }

    Subscription _languageChanges;

    REFLECT(CharacterFullInfoPanel, (FullCardInfoPanel), card, description, statsInfoPanel, currencyCostPanels,
            materialsCostPanel)
};

/// A portrait with the price of the next level, and a button to buy that.
class CharacterInfoPanel final : public Engine::Component {
public:
    /// It does not hide itself.
    Event<> CloseClickedEvent;

    std::vector<Engine::Handle<Generic::ButtonHelper>> closeButtons;
    Engine::Handle<Generic::ButtonHelper> buy;
    Engine::Handle<Generic::ButtonHelper> upgrade;
    Engine::Handle<Engine::Image> characterAvatar;
    Engine::Handle<ResourceCostPanelHelper> currencyCostPanel;
    Engine::Handle<ResourceCostPanelHelper> materialsCostPanel;

    void Show(int characterIndex);
    void Hide() const { GetSceneObject().SetActive(false); }
    void UpdateContent() const;
    void Upgrade() const;

private:
    void Awake() override;
    void OnDestroy() override { _clicks.Clear(); }

    CharacterCardInfoContext _character;
    Subscriptions _clicks;

    REFLECT(CharacterInfoPanel, (Engine::Component), closeButtons, buy, upgrade, characterAvatar, currencyCostPanel,
            materialsCostPanel)
};

}  // namespace GameUI
