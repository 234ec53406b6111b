/*
 * Fills one card for each property on offer and hands the picked selector to whoever listens to
 * `UpgradeSelected`.
 */
#include "game/legacy_ui/level_up/SpellPropertyLevelUpScreen.h"

using GameLogic::UpgradePropertySelector;

namespace GameUI {

void SpellPropertyLevelUpScreen::Show(std::span<const UpgradePropertySelector> upgradePropertySelectors) {
    SetupUpgrades(upgradePropertySelectors);
    Show();
}

void SpellPropertyLevelUpScreen::SetupUpgrades(std::span<const UpgradePropertySelector> upgradePropertySelectors) {
    upgradeCardAllocator.SetupLenght(CountOf(upgradePropertySelectors), [this](GameSpellPropertyCardInfo& card) {
        card.Initialize({this, &SpellPropertyLevelUpScreen::OnUpgradeClicked});
    });
    for (int i = 0; i < upgradeCardAllocator.Length(); ++i) upgradeCardAllocator[i].Show(upgradePropertySelectors[i]);
}

// Hidden before the event, because the listener may open the level-up screen, whose pause must
// follow this screen's request to resume.
void SpellPropertyLevelUpScreen::OnUpgradeClicked(UpgradePropertySelector selector) {
    Hide();
    UpgradeSelected.Invoke(std::move(selector));
}

void ShopSpellPropertySelectScreen::OnUpgradeClicked(UpgradePropertySelector selector) {
    // Applied before the base class gets the selector, which is moved from afterwards.
    selector.Select();
    SpellPropertyLevelUpScreen::OnUpgradeClicked(std::move(selector));
}

}  // namespace GameUI
