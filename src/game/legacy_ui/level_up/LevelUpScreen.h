#pragma once

#include "game/legacy_ui/level_up/OpeningShield.h"
#include "game/legacy_ui/level_up/PausingScreen.h"
#include "game/legacy_ui/level_up/SpellPropertyLevelUpScreen.h"
#include "game/legacy_ui/level_up/UpgradeCards.h"
#include "game/legacy_ui/resources/ResourceCost.h"
#include "runtime/tasks/TaskScope.h"

namespace GameUI {

/// Opens by itself on a level-up, and stays until an upgrade has been picked for each level gained. A pick that earns
/// a spell property goes by way of the `SpellPropertyLevelUpScreen`.
class LevelUpScreen final : public ChoiceScreen<LevelUpScreen> {
public:
    /// The earliest level whose upgrade is still to be picked.
    Engine::Handle<Engine::Label> levelText;
    Generic::ContentAllocator<Engine::RectTransform, GameUpgradeInfo> upgradeCardAllocator;
    Engine::Handle<ResourceCostButtonHelper> refreshButton;
    /// Optional.
    Engine::Handle<OpeningShield> shield;

    [[nodiscard]] std::string_view ScreenId() const override { return "LevelUpScreen"; }

    /// Runs the action once the battle's tick that asks for it is over and no upgrade is left to be picked, here or on
    /// the property screen. What ends a battle or a step opens so, after the levels that its last tick brought, which
    /// the same tick may pay out before it or after it. A battle that ends meanwhile drops the action. An action that
    /// waited for a pick runs in `OpeningShield::OpenAfterAPress`.
    static void AfterChoice(Action action);

private:
    void OnInitialize() override;
    void OnLateInitialize() override;
    void OnDeInitialize() override { _subscriptions.Clear(); }

    void OnLevelUp();
    void OnUpgradePicked(GameSpellCardInfo::Status status);
    void OnPropertyPicked(GameLogic::UpgradePropertySelector selector);
    void OnRefreshClicked();
    void OnBattleEnded();

    void OfferNextOrHide();
    /// False, leaving the old cards, when no level-up is pending or nothing is left to offer.
    bool TrySetupCards();

    [[nodiscard]] bool IsChoosing() const;
    void RunAfterChoice(Action action);
    Task<> RunOnceChosen(Action action);

    Subscriptions _subscriptions;
    Engine::Handle<SpellPropertyLevelUpScreen> _properties;
    TaskScope _afterChoice;

    REFLECT(LevelUpScreen, (Generic::BaseScreen), levelText, upgradeCardAllocator, refreshButton, shield)
};

}  // namespace GameUI
