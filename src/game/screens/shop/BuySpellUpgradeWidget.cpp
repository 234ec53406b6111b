/*
 * Shows one upgrade offer of the shop and carries out its purchase. Showing the card fills it in
 * and subscribes to language and resource changes, which refresh its texts and its button until it
 * is hidden or loses its layout. A click pays through the game model, then applies the upgrade,
 * opens the choice of a property if there is one, and last tells the owner which offer was bought.
 */
#include "game/screens/shop/BuySpellUpgradeWidget.h"

#include "corvantis/services/ServiceLocator.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/upgrades/PlayerUpgradeStatePart.h"
#include "game/config/meta/ResourcesMetaSettingsConfig.h"
#include "game/config/upgrades/CoreUpgradeConfig.h"
#include "game/legacy_ui/level_up/SpellPropertyLevelUpScreen.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/screens/shop/PricedButton.h"
#include "game/screens/shop/ShopPayment.h"
#include "infrastructure/localization/Localization.h"

using namespace Corvantis;
using namespace GameLogic;
using namespace GameMeta;

namespace GameUI {
namespace {

void TrySetupUpgradeProperty(const BuySpellUpgradeWidgetArgs& offer) {
    std::vector<UpgradePropertySelector> properties;
    auto& upgrades = ServiceLocator<PlayerUpgradeStatePart>::Require();
    // The list goes in empty, and the screen opens only if the call returns true.
    if (upgrades.TrySetupUpgradeProperty(offer.upgradeSelector.upgradeStatus, properties)) {
        offer.propertyScreen->Show(properties);
    }
}

}  // namespace

void BuySpellUpgradeWidget::OnLayoutInstalled() {
    KeepWithLayout(Layout().buyButton->Clicked.Subscribe(this, &BuySpellUpgradeWidget::OnBuyButtonClicked));
}

void BuySpellUpgradeWidget::OnShow(Args& args) {
    const auto& [status, row] = args.upgradeSelector;
    // An offer without a config row leaves before anything is subscribed, because `UpdateTexts`
    // dereferences the row.
    if (!row) return;
    const BuySpellUpgradeWidgetLayout& layout = Layout();
    const auto& resources = ServiceLocator<const ResourcesMetaSettingsConfig>::Require();

    layout.upgradeLevelText->SetText(std::to_string(Require(status).CurrentCoreLevel()));
    layout.icon->SetSprite(row->UpgradeConfig().Icon());
    layout.price->SetText(std::to_string(args.price));
    layout.currencyIcon->SetSprite(resources.GetResourceConfig(args.resourceId.gameConfigId).icon);

    UpdateTexts();
    _subscriptions +=
        Infrastructure::Localization::CurrentLanguageUpdated().Subscribe([this](const std::string&) { UpdateTexts(); });
    UpdateBuyButton();
    _subscriptions += GameModelHandler::SubscribeCollectedResourceListUpdatedCallback(
        {this, &BuySpellUpgradeWidget::UpdateBuyButton});
}

bool BuySpellUpgradeWidget::IsForSale() const {
    const Args& offer = GetArgs();
    // The level is read from the live status at each call, so an upgrade that reaches its top
    // level goes off sale without new args.
    return !offer.disableBuy && !Require(offer.upgradeSelector.upgradeStatus).IsMaxLevel();
}

void BuySpellUpgradeWidget::UpdateTexts() const {
    const ICoreUpgradeConfig& row = *GetArgs().upgradeSelector.coreUpgradeConfig;
    Layout().title->SetText(row.UpgradeConfig().Header());
    Layout().description->SetText(row.ShortDescription());
}

void BuySpellUpgradeWidget::UpdateBuyButton() {
    const BuySpellUpgradeWidgetLayout& layout = Layout();
    // This is only a trial against the model; the charge itself is made by `SendEvent` in the
    // click handler.
    const bool canPay = ShopPayment(GetArgs().resourceId, GetArgs().price).Try(GameModelHandler::RequireGameModel());
    ShowPricedButton(*layout.buyButton, *layout.price, IsForSale(), canPay, layout.enoughMoneyTextColor,
                     layout.notEnoughMoneyTextColor);
}

void BuySpellUpgradeWidget::OnBuyButtonClicked() {
    // A copy, since the callback gives this widget a new record.
    const Args offer = GetArgs();
    // The sale check comes first, so an offer that is off sale is never charged. A refused payment
    // also ends here, before the upgrade is applied.
    if (!IsForSale() || !GameModelHandler::SendEvent(ShopPayment(offer.resourceId, offer.price))) return;

    const BuySpellUpgradeWidgetLayout& layout = Layout();
    Engine::TweenPunchScale(*layout.selfTransform, Vec3(layout.useAnimationStrength), layout.useAnimationTime);
    offer.upgradeSelector.Select();
    layout.buyButton->SetInteractable(false);
    TrySetupUpgradeProperty(offer);
    // The id is the offer's index in the owner's array: buying the third card passes 2.
    offer.buyCallback.TryInvoke(offer.id);
}

}  // namespace GameUI
