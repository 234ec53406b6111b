#pragma once

#include "engine/ui/graphics/Label.h"
#include "game/battle/upgrades/UpgradeSelector.h"
#include "game/legacy_ui/base/buttons/ButtonHelper.h"
#include "game/legacy_ui/base/highlights/IconHighlightHelper.h"
#include "game/legacy_ui/resources/TranslatedComponent.h"

namespace GameUI {

/// What the cards of spells, upgrades and properties share.
class UpgradeCard : public TranslatedComponent {
public:
    Engine::Handle<Engine::Image> spellIcon;
    Engine::Handle<Engine::Label> upgradeHeader;
    Engine::Handle<Engine::Label> upgradeShortDescription;
    /// Optional.
    Engine::Handle<Generic::ButtonHelper> cardButton;

protected:
    /// The listener may well fill this very card anew.
    virtual void OnCardClicked() = 0;

private:
    void Awake() final;

    Subscription _click;

    REFLECT(UpgradeCard, (TranslatedComponent), spellIcon, upgradeHeader, upgradeShortDescription, cardButton)
};

/// A spell or a squad upgrade, at the level that it has now.
class GameSpellCardInfo : public UpgradeCard {
public:
    using Status = std::shared_ptr<GameLogic::UpgradeStatus>;

    /// Its owner; hidden for what belongs to the whole squad.
    Engine::Handle<Generic::IconHighlightHelper> characterTinyIcon;
    Engine::Handle<Engine::Label> upgradeLevel;

    void Initialize(ActionOf<Status> onCardClicked) { _onCardClicked = std::move(onCardClicked); }
    /// With a `coreUpgradeConfig` it describes that upgrade, and otherwise the spell itself.
    void Show(Status upgradeStatus, const GameLogic::ICoreUpgradeConfig* coreUpgradeConfig = nullptr);
    void UpdateText() final;

protected:
    [[nodiscard]] const GameLogic::UpgradeSelector& Shown() const { return _shown; }
    void OnCardClicked() override { _onCardClicked.TryInvoke(_shown.upgradeStatus); }

private:
    GameLogic::UpgradeSelector _shown;
    ActionOf<Status> _onCardClicked;

    REFLECT(GameSpellCardInfo, (UpgradeCard), characterTinyIcon, upgradeLevel)
};

/// An offer of a level-up. A click applies it, which uses up one pending level-up, and then tells the listener.
class GameUpgradeInfo final : public GameSpellCardInfo {
public:
    /// Shown for what is already learned, and for what is new.
    std::vector<Engine::Handle<Engine::SceneObject>> upgradeSpellHighlights;
    std::vector<Engine::Handle<Engine::SceneObject>> receiveSpellHighlights;

    void Show(const GameLogic::UpgradeSelector& selector);

private:
    void OnCardClicked() override;

    REFLECT(GameUpgradeInfo, (GameSpellCardInfo), upgradeSpellHighlights, receiveSpellHighlights)
};

/// An offer of a spell property. A click only tells the listener.
class GameSpellPropertyCardInfo final : public UpgradeCard {
public:
    void Initialize(ActionOf<GameLogic::UpgradePropertySelector> onCardClicked) {
        _onCardClicked = std::move(onCardClicked);
    }
    void Show(GameLogic::UpgradePropertySelector selector);
    void UpdateText() override;

private:
    void OnCardClicked() override { _onCardClicked.TryInvoke(_selector); }

    GameLogic::UpgradePropertySelector _selector;
    ActionOf<GameLogic::UpgradePropertySelector> _onCardClicked;

    REFLECT(GameSpellPropertyCardInfo, (UpgradeCard))
};

}  // namespace GameUI
