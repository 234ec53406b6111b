#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/battle/upgrades/UpgradeSelector.h"
#include "game/config/meta/ResourceConfig.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"

namespace GameUI {

class ShopSpellPropertySelectScreen;

struct BuySpellUpgradeWidgetLayout final : Infrastructure::UIBaseLayout {
    /// Bounces at a purchase.
    Engine::Handle<Engine::RectTransform> selfTransform;
    Engine::Handle<Engine::Label> title;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Label> description;
    Engine::Handle<Engine::Button> buyButton;
    Engine::Handle<Engine::Image> currencyIcon;
    Engine::Handle<Engine::Label> price;
    Engine::Handle<Engine::Label> upgradeLevelText;
    Color enoughMoneyTextColor{1, 1, 1, 1};
    Color notEnoughMoneyTextColor{1, 0, 0, 1};
    float useAnimationStrength = 0.2f;
    /// In seconds.
    float useAnimationTime = 0.2f;

    REFLECT(BuySpellUpgradeWidgetLayout, (Infrastructure::UIBaseLayout), selfTransform, title, icon, description,
            buyButton, currencyIcon, price, upgradeLevelText, enoughMoneyTextColor, notEnoughMoneyTextColor,
            useAnimationStrength, useAnimationTime)
};

struct BuySpellUpgradeWidgetArgs {
    /// Its place among the offers.
    int id = 0;
    GameLogic::UpgradeSelector upgradeSelector;
    int price = 0;
    Ostrevan::ResourceId resourceId;
    /// Where the player picks a property, if the purchase earns one.
    Engine::Handle<ShopSpellPropertySelectScreen> propertyScreen;
    bool disableBuy = false;
    /// Gets the `id` after a purchase.
    ActionOf<int> buyCallback;

    /// Never the same: what it shows also lies in the upgrade's status, which changes in place.
    bool operator==(const BuySpellUpgradeWidgetArgs&) const { return false; }
};

/// One offer of the shop. Its button can be pressed while the offer is for sale and its price can be paid; a price that
/// cannot be paid shows in its colour.
class BuySpellUpgradeWidget final
    : public Infrastructure::UIWidgetOf<BuySpellUpgradeWidgetLayout, BuySpellUpgradeWidgetArgs> {
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override { _subscriptions.Clear(); }
    void OnShow(Args& args) override;
    void OnHide(Args&) override { _subscriptions.Clear(); }

    [[nodiscard]] bool IsForSale() const;
    void UpdateTexts() const;
    void UpdateBuyButton();
    void OnBuyButtonClicked();

    Subscriptions _subscriptions;
};

}  // namespace GameUI
