/*
 * Draws a character's stats, upgrade button and upgrade costs, and redraws them all at each update
 * from the character service. A click on the button checks once more that the upgrade is allowed
 * and asks the service for it; the click itself draws nothing and leaves that to the update event.
 */
#include "game/screens/widgets/CharacterDetailsWidget.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/client/CharacterService.h"
#include "game/screens/widgets/StatsScrollGrid.h"
#include "infrastructure/localization/LocKeys.h"

using namespace Game;
using namespace Infrastructure;

namespace GameUI {

void CharacterDetailsWidget::OnInitialized() {
    _service = &Corvantis::ServiceLocator<CharacterService>::Get();
}

void CharacterDetailsWidget::OnLayoutInstalled() {
    if (Layout().character) CreateWidget(_character, Layout().character);
    CreateWidget(_stats, Layout().statsScroll);
    CreateWidget(_resourcesForUpgrade, Layout().resourcesForUpgrade);
    KeepWithLayout(Layout().upgrade->button->Clicked.Subscribe(this, &CharacterDetailsWidget::OnUpgradeClicked));
}

void CharacterDetailsWidget::OnLayoutCleared() {
    _upgrades.Dispose();
    _localizationAssigner.Dispose();
    // The stats and the resources are made anew for each layout, but this one is optional and
    // would otherwise outlive its own.
    _character = nullptr;
}

void CharacterDetailsWidget::OnShow(Args& args) {
    if (!args.model) return;
    Redraw();
    // The reported character is not compared with the shown one, so an update to another also
    // redraws this widget.
    _upgrades = _service->Updated.Subscribe([this](const CharacterClientModel&) { Redraw(); });
}

void CharacterDetailsWidget::Redraw() {
    ShowUpgradeButton();
    if (_character) CharacterWidgetExt::Show(*_character, Model());
    ShowStats();
}

void CharacterDetailsWidget::ShowUpgradeButton() {
    using enum CharacterService::UpgradeErrorCode;
    // Starts from the zero value, since it is read below even when the upgrade is allowed.
    CharacterService::UpgradeErrorCode error{};
    const bool canUpgrade = _service->CanUpgrade(*Model(), &error);

    const UILabeledButton& upgrade = *Layout().upgrade;
    // Two errors hide the button; with another, such as too few resources, it stays in view but
    // cannot be pressed.
    upgrade.GetSceneObject().SetActive(error != NotPurchased && error != MaxLevel);
    upgrade.button->SetInteractable(canUpgrade);
    _localizationAssigner.SetText(upgrade.label,
                                  error == MaxLevel ? LocKeys::BUTTON_MAX_UPGRADE : LocKeys::BUTTON_UPGRADE);
    ShowCosts(error == MaxLevel);
}

void CharacterDetailsWidget::ShowCosts(bool atMaxLevel) const {
    const auto costs = ResourceWidgetArgsExt::ToResourceWidgetArgs(Model()->UpgradeRequirements());
    // An empty list of requirements hides the group as well. A character not yet purchased has no
    // button but still shows its costs.
    if (!atMaxLevel && costs.Length() > 0) {
        _resourcesForUpgrade->Show(costs);
    } else {
        _resourcesForUpgrade->Hide(/*reset=*/true, /*immediate=*/true);
    }
}

void CharacterDetailsWidget::ShowStats() const {
    auto stats = Model()->CollectStatsByCurrentLevel();
    Require(Layout().statsShowInfo, "statsShowInfo").Filter(stats);
    StatsScrollGridExt::Show(*_stats, stats);
}

void CharacterDetailsWidget::OnUpgradeClicked() {
    // The button is still there while the widget fades out, with no character.
    if (Model() && _service->CanUpgrade(*Model()) && _upgradeGuard.TryPass()) _service->Upgrade(*Model());
}

}  // namespace GameUI
