/*
 * Runs the shop between two steps of a level. Showing it pauses the battle, deals or restores the
 * offers and follows the collected resources, so that the buttons match what can be paid; hiding
 * it resumes the battle and, unless another window merely covers the shop, loads the next step.
 * Upgrades are paid for in their cards and reported through `OnUpgradeBought`, while the refresh
 * and the healing pay here through `TryPay`. The args remember what this opening has dealt and
 * healed, and the card group's records remember what was bought.
 */
#include "game/screens/shop/ShopBetweenStepsWindow.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/battle/driver/GameRuntime.h"
#include "game/battle/squad/GameStatisticsStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/upgrades/PlayerUpgradeStatePart.h"
#include "game/battle/world/StepChangePart.h"
#include "game/client/GameService.h"
#include "game/config/levels/LevelConfig.h"
#include "game/legacy_ui/level_up/SpellPropertyLevelUpScreen.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/screens/shop/PricedButton.h"
#include "game/screens/shop/ShopPayment.h"
#include "infrastructure/content/ContentManager.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"

using namespace Corvantis;
using namespace GameLogic;
using namespace Infrastructure;

namespace GameUI {
namespace {

PlayerStatePart& Player() {
    return ServiceLocator<PlayerStatePart>::Require();
}

void LoadNextStep() {
    const LevelConfig* nextStep = ServiceLocator<const LevelConfig>::Require().levelData.nextLevelStep;
    // The last step has no successor, and then nothing is loaded.
    if (!nextStep) return;
    // The capture is evaluated before `Play` is called, so the save is taken from the battle being
    // left. The callback then puts it into whichever `StepChangePart` is registered when it runs.
    ServiceLocator<Game::GameService>::Get().Play({.levelToLoad = nextStep}, [save = BetweenLevelSave::Save()] {
        ServiceLocator<StepChangePart>::Require().save = save;
    });
}

}  // namespace

void ShopBetweenStepsWindow::OnLayoutInstalled() {
    using Self = ShopBetweenStepsWindow;
    const ShopBetweenStepsLayout& layout = Layout();
    // Set before any other step, because the prices, payments and offers all read through this
    // pointer.
    _settings = &ContentManager::Get<ShopBetweenStepsSettings>();

    CreateWidget(_spellsBuyGroup, layout.spellsGroupLayout);
    CreateWidget(_charactersHealthsGroup, layout.characterHealthsLayout);
    CreateWidget(_upgradeUpdatePriceWidget, layout.upgradesUpdatePrice);
    CreateWidget(_healthRecoveryPriceWidget, layout.healthRecoveryPrice);

    KeepWithLayout(layout.healthRecoveryButton->Clicked.Subscribe(this, &Self::OnHealButtonClick));
    KeepWithLayout(layout.upgradesUpdateButton->Clicked.Subscribe(this, &Self::OnUpgradesUpdateButtonClick));
    KeepWithLayout(layout.continueButton->Clicked.Subscribe(this, &Self::OnCloseClicked));
}

void ShopBetweenStepsWindow::OnLayoutCleared() {
    _purseChanges.Dispose();
    _localizationAssigner.Dispose();
}

void ShopBetweenStepsWindow::OnShow(Args& args) {
    const ShopBetweenStepsLayout& layout = Layout();
    ServiceLocator<GameRuntime>::Require().PauseSimulation();
    ServiceLocator<GameStatisticsStatePart>::Require().OnStepCompleteScreenOpened();
    // The window is made once and shown again and again: its shield is told of this opening, which it sees later.
    if (layout.shield && OpeningShield::IsOpeningAfterAPress()) layout.shield->Raise();

    ShowOffers(args);
    UpdateCharactersHealthsView();
    ShowPrice(*layout.upgradesUpdateButtonText, *_upgradeUpdatePriceWidget, _settings->ShopUpdatePrice);
    ShowPrice(*layout.healthRecoveryButtonText, *_healthRecoveryPriceWidget, _settings->HealthRecoveryPrice);
    _localizationAssigner.SetText(*layout.continueButtonText);
    // Sets the first state of the buttons by hand; the subscription below repeats the same update
    // whenever the collected resources change.
    UpdateServiceButtons();
    _purseChanges = GameMeta::GameModelHandler::SubscribeCollectedResourceListUpdatedCallback(
        {this, &ShopBetweenStepsWindow::UpdateServiceButtons});
}

void ShopBetweenStepsWindow::ShowOffers(Args& args) {
    // Back from under another window, it shows what it offered before, and what of that was bought: a cover must not
    // deal a free refresh.
    if (std::exchange(args.hasOffers, true) && _spellsBuyGroup->GetArgs().Length() > 0) {
        // These are the group's own records, in which a bought offer is marked, so it comes back
        // off sale.
        _spellsBuyGroup->Show(_spellsBuyGroup->GetArgs(), /*immediate=*/false, /*equals=*/false);
    } else {
        // Reached at a new opening, and also when the last deal came out empty, since the flag
        // alone does not count as having offers. The exchange has set the flag in both cases.
        ReShowUpgradesWidget();
    }
}

void ShopBetweenStepsWindow::OnHide(Args&) {
    _purseChanges.Dispose();
    WithdrawOffers();
    ServiceLocator<GameRuntime>::Require().StartSimulationResuming();
    ServiceLocator<GameStatisticsStatePart>::Require().OnStepCompleteScreenClosed();

    // A window that another merely covers is hidden too, but comes back.
    const bool isCovered = ServiceLocator<UIWindowDispatcher>::Require().IsShow<ShopBetweenStepsWindow>();
    // If a covered shop loaded the next step, the battle it sells for would be replaced before the
    // player returned to it.
    if (!isCovered) LoadNextStep();
}

ShopBetweenStepsWindow::Offers::Array ShopBetweenStepsWindow::CollectSpellsUpgrades() {
    const std::vector<UpgradeSelector> selectors = ServiceLocator<PlayerUpgradeStatePart>::Require().GetCustomUpgrades(
        Require(_settings->UpgradeSettingsConfig, "upgrade settings of the shop"));

    Offers::Array offers(CountOf(selectors));
    for (int id = 0; id < offers.Length(); ++id) {
        // The id must equal the index in the array, because `OnUpgradeBought` uses it to look the
        // record up. Three selectors give the ids 0, 1 and 2.
        offers[id] = {.id = id,
                      .upgradeSelector = At(selectors, id),
                      .price = _settings->UpgradePrice,
                      .resourceId = Require(_settings->UpgradeResource, "currency of the shop").GetResourceId(),
                      .propertyScreen = Layout().propertyScreen,
                      .buyCallback = {this, &ShopBetweenStepsWindow::OnUpgradeBought}};
    }
    return offers;
}

void ShopBetweenStepsWindow::UpdateCharactersHealthsView() {
    // The array is const only as a handle; its elements can still be written. Each row gets its
    // member's place in the squad, not a health value.
    const SharedArray<CharacterHealthWidgetArgs> members(Player().squadData.characters.Count());
    for (int i = 0; i < members.Length(); ++i) members[i].squadIndex = i;
    _charactersHealthsGroup->Show(members);
}

void ShopBetweenStepsWindow::ShowPrice(const LocalizeText& text, EnoughResourceWidget& widget, int price) {
    // The tag and the number go in as a pair: with a price of 100, a text such as "Refresh for
    // price" reads "Refresh for 100".
    _localizationAssigner.SetText(text, PRICE_TAG, price);
    widget.Show({.config = _settings->UpgradeResource, .amount = price});
}

// Once `disableBuy` is set, a card's `IsForSale` is false, so a press during the fade returns
// before any payment is sent.
void ShopBetweenStepsWindow::WithdrawOffers() {
    // Written in place, so that the cards keep their look while they fade.
    for (int id = 0; id < _spellsBuyGroup->Count(); ++id) (*_spellsBuyGroup)[id].GetArgs().disableBuy = true;
}

void ShopBetweenStepsWindow::UpdateServiceButtons() {
    const ShopBetweenStepsLayout& layout = Layout();
    // Being hurt is not enough. With a recovery of 0.5, a member at 30% of full health rises to
    // 80% and is still hurt, yet `hasHealed` keeps the button off for the rest of the opening.
    const bool canHeal = !CurrentArgs().hasHealed && !Player().squadData.IsFullHealth();
    // Nothing but its price can block the refresh, so it counts as on offer at all times.
    ShowServiceButton(*layout.upgradesUpdateButton, *layout.upgradesUpdatePrice, /*isOnOffer=*/true,
                      _settings->ShopUpdatePrice);
    ShowServiceButton(*layout.healthRecoveryButton, *layout.healthRecoveryPrice, canHeal,
                      _settings->HealthRecoveryPrice);
}

void ShopBetweenStepsWindow::ShowServiceButton(Engine::Button& button, const EnoughResourceWidgetLayout& price,
                                               bool isOnOffer, int amount) const {
    // Tries the same event that `TryPay` sends, so that the look of the button and the outcome of
    // a press follow one rule.
    const bool canPay = Payment(amount).Try(GameMeta::GameModelHandler::RequireGameModel());
    ShowPricedButton(button, *Require(price.resource).label, isOnOffer, canPay, price.enoughMoneyTextColor,
                     price.notEnoughMoneyTextColor);
}

Ostrevan::PickUpResourceEvent ShopBetweenStepsWindow::Payment(int price) const {
    // `ShopPayment` negates the amount: a price of 100 becomes a pick-up of -100.
    return ShopPayment(Require(_settings->UpgradeResource, "currency of the shop").GetResourceId(), price);
}

// A true result means that the price has been taken, so the caller must deliver what was paid for.
bool ShopBetweenStepsWindow::TryPay(int price) const {
    return Active() && GameMeta::GameModelHandler::SendEvent(Payment(price));
}

void ShopBetweenStepsWindow::OnUpgradeBought(int id) {
    const Offers::Array offers = _spellsBuyGroup->GetArgs();
    // The local array shares its elements with the group's, so this mark outlives the call and is
    // found again when the shop returns from under another window.
    offers[id].disableBuy = true;
    _spellsBuyGroup->Update(offers, /*immediate=*/true, /*equals=*/false);
    // It may have been an upgrade of health, which leaves the squad short of its new full health.
    UpdateCharactersHealthsView();
    UpdateServiceButtons();
}

void ShopBetweenStepsWindow::OnUpgradesUpdateButtonClick() {
    // The guard is asked before the payment, so a click that it rejects costs nothing. New offers
    // are dealt only once the payment has gone through.
    if (_refreshGuard.TryPass() && TryPay(_settings->ShopUpdatePrice)) ReShowUpgradesWidget();
}

void ShopBetweenStepsWindow::OnHealButtonClick() {
    // Payment comes first: a refusal leaves the squad's health and the right to heal untouched.
    if (!TryPay(_settings->HealthRecoveryPrice)) return;
    Player().HealSquad(_settings->HealthRecoveryPercentage, /*revive=*/false);
    // Must be set before the buttons are updated, since `UpdateServiceButtons` reads it to take
    // the healing off offer.
    CurrentArgs().hasHealed = true;
    UpdateServiceButtons();
    UpdateCharactersHealthsView();
}

}  // namespace GameUI
