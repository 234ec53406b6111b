#pragma once

#include <span>

#include "game/legacy_ui/level_up/PausingScreen.h"
#include "game/legacy_ui/level_up/UpgradeCards.h"
#include "generic/pools/ContentAllocator.h"

namespace GameUI {

/// Has the player pick one of a spell's properties. Applying it is left to the listener.
class SpellPropertyLevelUpScreen : public ChoiceScreen<SpellPropertyLevelUpScreen> {
public:
    /// Raised once the screen has hidden.
    Event<GameLogic::UpgradePropertySelector> UpgradeSelected;
    Generic::ContentAllocator<Engine::RectTransform, GameSpellPropertyCardInfo> upgradeCardAllocator;

    [[nodiscard]] std::string_view ScreenId() const override { return "SpellPropertyLevelUpScreen"; }

    using BaseScreen::Show;
    void Show(std::span<const GameLogic::UpgradePropertySelector> upgradePropertySelectors);
    void SetupUpgrades(std::span<const GameLogic::UpgradePropertySelector> upgradePropertySelectors);

protected:
    virtual void OnUpgradeClicked(GameLogic::UpgradePropertySelector selector);

    REFLECT(SpellPropertyLevelUpScreen, (Generic::BaseScreen), upgradeCardAllocator)
};

/// The shop's, which applies the pick itself. It needs no initializing, and must not lie below the `ScreenRoot`: it
/// would be taken for the battle's, whose listener applies the pick a second time.
class ShopSpellPropertySelectScreen final : public SpellPropertyLevelUpScreen {
public:
    [[nodiscard]] std::string_view ScreenId() const override { return "ShopSpellPropertySelectScreen"; }

private:
    void OnUpgradeClicked(GameLogic::UpgradePropertySelector selector) override;

    REFLECT(ShopSpellPropertySelectScreen, (SpellPropertyLevelUpScreen))
};

}  // namespace GameUI
