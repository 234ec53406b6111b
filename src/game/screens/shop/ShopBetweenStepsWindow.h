#pragma once

#include "game/legacy_ui/level_up/OpeningShield.h"
#include "game/screens/common/EntryIds.h"
#include "game/screens/shop/BuySpellUpgradeWidget.h"
#include "game/screens/shop/ShopBetweenStepsSettings.h"
#include "game/screens/widgets/CharacterHealthWidget.h"
#include "game/screens/widgets/DoubleClickGuard.h"
#include "game/screens/widgets/EnoughResourceWidget.h"
#include "infrastructure/ui/assigners/LocalizeText.h"
#include "infrastructure/ui/assigners/UITextLocalizationAssigner.h"
#include "infrastructure/ui/widgets/UIGroup.h"
#include "infrastructure/ui/windows/UIWindow.h"
#include "interop/events/InventoryEvents.h"

namespace GameUI {

struct ShopBetweenStepsLayout final : Infrastructure::UIBaseWindowLayout {
    Engine::Handle<Infrastructure::UIGroupLayout> spellsGroupLayout;
    Engine::Handle<Infrastructure::UIGroupLayout> characterHealthsLayout;
    Engine::Handle<Engine::Button> upgradesUpdateButton;
    Engine::Handle<Infrastructure::LocalizeText> upgradesUpdateButtonText;
    Engine::Handle<EnoughResourceWidgetLayout> upgradesUpdatePrice;
    Engine::Handle<Engine::Button> healthRecoveryButton;
    Engine::Handle<Infrastructure::LocalizeText> healthRecoveryButtonText;
    Engine::Handle<EnoughResourceWidgetLayout> healthRecoveryPrice;
    Engine::Handle<Engine::Button> continueButton;
    Engine::Handle<Infrastructure::LocalizeText> continueButtonText;
    Engine::Handle<ShopSpellPropertySelectScreen> propertyScreen;
    /// Optional. Rises when the pick of a level's card brings the window up.
    Engine::Handle<OpeningShield> shield;

    REFLECT(ShopBetweenStepsLayout, (Infrastructure::UIBaseWindowLayout), spellsGroupLayout, characterHealthsLayout,
            upgradesUpdateButton, upgradesUpdateButtonText, upgradesUpdatePrice, healthRecoveryButton,
            healthRecoveryButtonText, healthRecoveryPrice, continueButton, continueButtonText, propertyScreen, shield)
};

/// What an opening has done so far. It goes with the window while another covers it; a new opening starts afresh.
struct ShopBetweenStepsWindowArgs {
    /// Its offers have been dealt, and stand until it closes or they are refreshed.
    bool hasOffers = false;
    /// The squad is healed at most once in an opening.
    bool hasHealed = false;

    bool operator==(const ShopBetweenStepsWindowArgs&) const = default;
};

/// Sells upgrades and healing for what the level has yielded so far. The battle stands still while it is up, and
/// closing it starts the level's next step. It needs a running battle.
class ShopBetweenStepsWindow final
    : public Infrastructure::UIWindow<ShopBetweenStepsLayout, ShopBetweenStepsWindowArgs> {
public:
    /// In the texts of the two priced buttons. It has no braces, so the bare word is replaced wherever it stands.
    static constexpr const char* PRICE_TAG = "price";

    [[nodiscard]] std::string GetEntryId() const override { return WindowType::SHOP_BETWEEN_STEPS; }

private:
    using Offers = Infrastructure::UIGroup<BuySpellUpgradeWidget>;

    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnShow(Args& args) override;
    void OnHide(Args& args) override;

    void ReShowUpgradesWidget() { _spellsBuyGroup->Show(CollectSpellsUpgrades()); }
    void ShowOffers(Args& args);
    [[nodiscard]] Offers::Array CollectSpellsUpgrades();
    void UpdateCharactersHealthsView();
    void ShowPrice(const Infrastructure::LocalizeText& text, EnoughResourceWidget& widget, int price);
    void WithdrawOffers();
    /// The refresh and the healing, each by `ShowPricedButton`; the healing is on offer once, while the squad is hurt.
    void UpdateServiceButtons();
    void ShowServiceButton(Engine::Button& button, const EnoughResourceWidgetLayout& price, bool isOnOffer,
                           int amount) const;

    [[nodiscard]] Ostrevan::PickUpResourceEvent Payment(int price) const;
    /// Refused too while the window closes: the battle that it sold for is over by then.
    [[nodiscard]] bool TryPay(int price) const;
    void OnUpgradeBought(int id);
    void OnUpgradesUpdateButtonClick();
    void OnHealButtonClick();

    const ShopBetweenStepsSettings* _settings = nullptr;
    std::shared_ptr<Offers> _spellsBuyGroup;
    std::shared_ptr<Infrastructure::UIGroup<CharacterHealthWidget>> _charactersHealthsGroup;
    std::shared_ptr<EnoughResourceWidget> _upgradeUpdatePriceWidget;
    std::shared_ptr<EnoughResourceWidget> _healthRecoveryPriceWidget;
    Infrastructure::UITextLocalizationAssigner _localizationAssigner;
    DoubleClickGuard _refreshGuard;
    Subscription _purseChanges;
};

}  // namespace GameUI
