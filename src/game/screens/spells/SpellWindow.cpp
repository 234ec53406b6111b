#include "game/screens/spells/SpellWindow.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/screens/widgets/LocalizationKeys.h"
#include "game/screens/widgets/StatsScrollGrid.h"
#include "infrastructure/localization/LocKeys.h"
#include "infrastructure/ui/popups/DefaultPopupAnimator.h"

using namespace Game;
using namespace Infrastructure;
using Corvantis::ServiceLocator;

namespace GameUI {

void SpellWindow::OnSetupDefaultAnimator() {
    SetAnimator<DefaultPopupAnimator>();
}

void SpellWindow::OnInitialized() {
    _service = &ServiceLocator<SpellService>::Get();
    _deckService = &ServiceLocator<SpellDeckService>::Get();
}

void SpellWindow::OnLayoutInstalled() {
    const SpellWindowLayout& layout = Layout();
    _spell = CreateWidget<SpellWidget>(layout.spell);
    CreateWidget(_stats, layout.stats);
    CreateWidget<UISpinner>(layout.spinner);
    CreateWidget(_deck, layout.deck);
    CreateWidget(_button, layout.button);
    _demo = CreateWidget<SpellDemoWidget>(layout.demo);
    CreateWidget(_resourcesForUpgrade, layout.resourcesForUpgrade);
    if (layout.playerResourceGroup) CreateWidget(_playerResourceGroup, layout.playerResourceGroup);
}

void SpellWindow::OnLayoutCleared() {
    _whileShown.Clear();
    _localizationAssigner.Dispose();
    _playerResourceGroup = nullptr;
}

void SpellWindow::OnShow(Args& args) {
    if (_playerResourceGroup)
        _playerResourceGroup->Show(Layout().playerResourceMask, args.disablePlayerResourceAnimation);
    for (Engine::SceneObject* object : Layout().deckGroup) object->SetActive(args.deck.has_value());
    _localizationAssigner.SetText(Layout().title, SpellLocalizationExt::GetLocKey(Spell()));
    _localizationAssigner.SetText(Layout().description, SpellLocalizationExt::GetDescriptionLocKey(Spell()));

    TryShowDeck();
    UpdateButton();
    Update();
    _whileShown += _service->Updated.Subscribe([this](const SpellClientModel&) { Update(); });
    _whileShown += Layout().upgrade->button->Clicked.Subscribe(this, &SpellWindow::OnUpgradeClicked);

    // An opening without animation has ended before there was a slot to show the spell for.
    if (Open()) ShowDemo();
}

void SpellWindow::OnHide(Args& args) {
    _whileShown.Clear();
    if (_playerResourceGroup && !args.disablePlayerResourceAnimation) _playerResourceGroup->Hide();
}

void SpellWindow::OnEndedClosing() {
    _deck->TryDeselectAll();
    // Or it would select its old slot again when the window next opens.
    _deck->Reset();
    _demo->Reset(/*deactivate=*/false);
}

void SpellWindow::TryShowDeck() {
    if (!CurrentArgs().deck) return;
    _deck->Show(*CurrentArgs().deck, /*immediate=*/true);
    _whileShown += _deck->Clicked.Subscribe(this, &SpellWindow::OnDeckClicked);
    _whileShown += _deckService->SlotUpdated.Subscribe(this, &SpellWindow::OnDeckSlotUpdated);
    // After the deck's own subscription, so that it has the new slots by then.
    _whileShown += _deckService->Updated.Subscribe(this, &SpellWindow::OnDecksRebuilt);
}

void SpellWindow::Update() {
    SpellWidgetExt::Show(*_spell, &Spell(), /*immediate=*/true);
    ShowStats();
    ShowUpgrade();
    UpdateButtonGroup();
}

void SpellWindow::ShowStats() const {
    const CharacterClientModel* character = TryGetSelectedCharacter();
    // Left as it was, the grid would go on showing the stats of the spell that the window showed before, under this
    // one's name: a window opened for another spell without a slot hides them.
    if (!character) return _stats->SetActive(false, /*immediate=*/true);

    auto stats = Spell().CollectStatsByCurrentLevel(*character);
    Require(Layout().statsShowInfo, "statsShowInfo").Filter(stats);
    StatsScrollGridExt::Show(*_stats, stats);
}

void SpellWindow::ShowUpgrade() {
    using enum SpellService::UpgradeErrorCode;
    SpellService::UpgradeErrorCode error{};
    const bool canUpgrade = _service->CanUpgrade(Spell(), &error);

    const UILabeledButton& upgrade = *Layout().upgrade;
    upgrade.GetSceneObject().SetActive(error != NotPurchased && error != MaxLevel);
    upgrade.button->SetInteractable(canUpgrade);
    _localizationAssigner.SetText(upgrade.label, LocKeys::BUTTON_UPGRADE);

    const auto costs = ResourceWidgetArgsExt::ToResourceWidgetArgs(Spell().UpgradeRequirements());
    if (error != MaxLevel && costs.Length() > 0) {
        _resourcesForUpgrade->Show(costs);
    } else {
        _resourcesForUpgrade->Hide(/*reset=*/true, /*immediate=*/true);
    }
}

void SpellWindow::ShowDemo() const {
    // An opening also ends when a closing interrupts it.
    if (!Active()) return;
    if (const auto* character = TryGetSelectedCharacter()) SpellDemoWidgetExt::Show(*_demo, &Spell(), character);
}

void SpellWindow::UpdateButton() {
    const SpellDeckScrollItemArgs* selected = _deck->TryGetSelectedItem();
    if (const auto button = selected ? _deckButton.Build(selected->model, Spell()) : std::nullopt) {
        _button->Show(*button, /*immediate=*/true);
    } else {
        _button->Hide(/*reset=*/true, /*immediate=*/true);
    }
    UpdateButtonGroup();
}

void SpellWindow::UpdateButtonGroup() const {
    const bool hasButtons = Layout().upgrade->GetSceneObject().ActiveSelf() || _button->Active();
    Layout().buttonGroup->GetSceneObject().SetActive(hasButtons);
}

const CharacterClientModel* SpellWindow::TryGetSelectedCharacter() const {
    const SpellDeckScrollItemArgs* selected = _deck->TryGetSelectedItem();
    return selected ? selected->model->Character() : nullptr;
}

void SpellWindow::OnUpgradeClicked() {
    if (_service->CanUpgrade(Spell()) && _upgradeGuard.TryPass()) _service->Upgrade(Spell());
}

void SpellWindow::OnDeckClicked(SpellDeckWidget&, SpellDeckScroll& scroll, SpellDeckScrollItem& item) {
    scroll.Select(item.Index());
    // The record is what it comes back with after another window has covered it.
    CurrentArgs().deck->selectedIndex = item.Index();
    FollowSelectedSlot();
}

void SpellWindow::OnDeckSlotUpdated(SpellDeckSlotClientModel& slot) {
    if (_deckButton.LastSpellFor(slot)) UpdateButton();
}

void SpellWindow::OnDecksRebuilt() {
    if (const std::optional<int> index = CurrentArgs().deck->selectedIndex) _deck->TrySelect(*index);
    FollowSelectedSlot();
}

void SpellWindow::FollowSelectedSlot() {
    UpdateButton();
    ShowDemo();
    ShowStats();
}

}  // namespace GameUI
