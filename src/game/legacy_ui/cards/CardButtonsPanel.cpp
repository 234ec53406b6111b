/*
 * Works out which of a card's buttons show and which can be pressed, from what an
 * `ICardInfoContext` answers. Waking subscribes the clicks to the virtual commands; each refresh
 * then sets every button anew, so nothing carries over from the card before.
 */
#include "game/legacy_ui/cards/CardButtonsPanel.h"

using Generic::ButtonHelper;

namespace GameUI {
namespace {

void Present(ButtonHelper& button, bool isShown, bool isInteractable) {
    button.Show(isShown);
    button.SetInteractable(isInteractable);
}

}  // namespace

void CardButtonsPanel::Awake() {
    UIBehaviour::Awake();
    // `Awake` is final, so a derived panel adds its own button by overriding this and calling the
    // base version.
    Initialize();
}

void CardButtonsPanel::Initialize() {
    Bind(apply, {this, &CardButtonsPanel::ApplyCard});
    Bind(remove, {this, &CardButtonsPanel::RemoveCard});
    Bind(replace, {this, &CardButtonsPanel::ReplaceCard});
    Bind(swap, {this, &CardButtonsPanel::SwapCard});
    Bind(buy, {this, &CardButtonsPanel::UpgradeCard});
    // Buying is the first upgrade, so both buttons run one command.
    Bind(upgrade, {this, &CardButtonsPanel::UpgradeCard});
}

void CardButtonsPanel::Bind(ButtonHelper* button, Action onClick) {
    if (button) _clicks += button->OnClickEvent.Subscribe(std::move(onClick));
}

void CardButtonsPanel::RefreshButtons(const ICardInfoContext& card) const {
    RefreshSlotButtons(card);
    RefreshPurchaseButtons(card);
}

void CardButtonsPanel::RefreshSlotButtons(const ICardInfoContext& card) const {
    const bool canSwap = card.CanSwap();
    if (card.IsCardSelected()) {
        apply->Hide();
        replace->Hide();
        // A card in a slot gets one of two buttons: remove in the selected slot, swap in another.
        Present(*remove, !canSwap, card.CanBeRemoved());
        Present(*swap, canSwap, true);
        return;
    }

    const bool canApply = card.CanApplyCard();
    const bool isPurchased = card.IsCardPurchased();
    remove->Hide();
    Present(*apply, canApply, isPurchased);
    // The conditions exclude each other. A character outside the squad gets apply if the selected
    // slot is empty, and replace if it is taken.
    Present(*replace, card.CanReplace() && !canApply && !canSwap, isPurchased);
    Present(*swap, canSwap && !canApply, isPurchased);
}

void CardButtonsPanel::RefreshPurchaseButtons(const ICardInfoContext& card) const {
    const bool hasUpgrade = card.HasUpgrade();
    const bool isForSale = hasUpgrade && !card.IsCardPurchased();
    const bool isAllowed = hasUpgrade && card.AllowUpgrade();
    Present(*buy, isForSale && !card.IsPurchaseLocked(), isAllowed);
    Present(*upgrade, hasUpgrade && !isForSale, isAllowed);
    if (lock) Present(*lock, isForSale && card.IsPurchaseLocked(), false);
    if (maxUpgrade) maxUpgrade->SetActive(!hasUpgrade);
}

void CardButtonsPanel::PreferPurchaseTo(const ButtonHelper& info) const {
    const ButtonHelper& purchase = upgrade->IsActiveAndEnabled() ? *upgrade : *buy;
    // Reads the state that `RefreshButtons` left, so it must run after it. Hiding a purchase that
    // cannot be pressed makes the next line show `info` in its place.
    if (purchase.IsActiveAndEnabled() && !purchase.Interactable()) purchase.Hide();
    info.Show(!purchase.IsActiveAndEnabled());
}

}  // namespace GameUI
