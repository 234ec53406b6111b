/*
 * Fills whichever parts of a character's view the layout offers, such as texts, images, level
 * progress and markers. A show draws them all and gathers its subscriptions in `_changes`. Later
 * events refresh just the level parts and the squad marker, so the looks, including the lock, stay
 * as drawn until the next show.
 */
#include "game/screens/widgets/CharacterWidget.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/client/SquadService.h"
#include "game/config/meta/PlayerCharacterConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/screens/widgets/LocalizationKeys.h"
#include "infrastructure/ui/inspector/UIObjectInspector.h"

using namespace Game;
using namespace Infrastructure;

namespace GameUI {
namespace {

float ExperienceProgress(const CharacterClientModel& model) {
    const int required = model.RequiredExperience();
    // 30 of 120 gives 0.25, which needs the casts, as whole numbers would divide to 0. A
    // requirement of 0 counts as a full bar.
    return required == 0 ? 1 : static_cast<float>(model.CurrentExperience()) / static_cast<float>(required);
}

}  // namespace

void CharacterWidget::OnInitialized() {
    _service = &Corvantis::ServiceLocator<CharacterService>::Get();
    _squad = &Corvantis::ServiceLocator<SquadService>::Get();
}

void CharacterWidget::OnLayoutInstalled() {
    if (Layout().inspector) CreateWidget(_inspector, Layout().inspector);
    if (Layout().levelProgressBar) CreateWidget(_levelProgressBar, Layout().levelProgressBar);
}

void CharacterWidget::OnLayoutCleared() {
    // The callbacks hold `this` and read the layout, so they must not outlast it.
    _changes.Clear();
    _localizationAssigner.Dispose();
    _inspector = nullptr;
    _levelProgressBar = nullptr;
}

void CharacterWidget::OnShow(Args& args) {
    // Leaves before anything is subscribed, since the callbacks below dereference the model.
    if (!args.model) return OnReset();

    UpdateLevel();
    // Takes whatever arguments come, so one callback serves two events that pass different ones.
    const auto updateLevel = [this](auto&&...) { UpdateLevel(); };
    _changes += _service->Updated.Subscribe(updateLevel);
    // A reward can put the next level within reach.
    if (Layout().upgradeMarker)
        _changes += GameMeta::GameModelHandler::SubscribeResourceListUpdatedCallback(updateLevel);
    ShowLooks(*args.model);

    // Also skips the subscription, so steps for other parts belong above this line.
    if (!Layout().squadMarker) return;
    UpdateSquadMarker();
    _changes += _squad->SlotUpdated.Subscribe([this](const SquadSlotClientModel&) { UpdateSquadMarker(); });
}

void CharacterWidget::OnReset() {
    // A reset can come while there is no layout, and then there is nothing to blank.
    if (!HasLayout()) return;
    if (_inspector) _inspector->Reset();
    if (_levelProgressBar) _levelProgressBar->Reset();
    if (Layout().levelLabel) Layout().levelLabel->SetText("");
}

void CharacterWidget::ShowLooks(const CharacterClientModel& model) {
    using namespace CharacterLocalizationExt;
    const CharacterWidgetLayout& layout = Layout();

    if (_inspector) _inspector->Show({.template_ = &model.GetViewTemplate().Load(), .entry = layout.inspectorEntry});
    if (layout.titleLabel) _localizationAssigner.SetText(layout.titleLabel, GetLocKey(model));
    if (layout.descriptionLabel) _localizationAssigner.SetText(layout.descriptionLabel, GetDescriptionLocKey(model));
    if (layout.icon) layout.icon->SetSprite(model.MetaConfig().tinyIcon);
    if (layout.portrait) layout.portrait->SetSprite(model.MetaConfig().portraitIcon);

    const bool isLocked = !model.IsPurchased();
    if (layout.UseDisabledPortrait())
        layout.portrait->SetGreyscale(isLocked && layout.disablePortraitByStates.Has(DisablePortraitState::Purchase));
    if (layout.lockMarker) layout.lockMarker->SetActive(isLocked);
}

void CharacterWidget::UpdateLevel() const {
    const CharacterClientModel& model = *Model();
    const CharacterWidgetLayout& layout = Layout();

    if (_levelProgressBar) _levelProgressBar->SetProgress(ExperienceProgress(model), /*immediate=*/true);
    if (layout.levelLabel) layout.levelLabel->SetText(std::to_string(model.Level()));
    if (!layout.upgradeMarker) return;

    CharacterService::UpgradeErrorCode error{};
    const bool canUpgrade = _service->CanUpgrade(model, &error);
    // The marker also shows when resources are all that is lacking; the other errors hide it.
    layout.upgradeMarker->SetActive(canUpgrade || error == CharacterService::UpgradeErrorCode::NotEnoughResources);
}

void CharacterWidget::UpdateSquadMarker() const {
    // Asked again after a change to whichever slot, since the character may have entered one or
    // left another.
    Layout().squadMarker->SetActive(_squad->IsUsed(*Model()) != nullptr);
}

}  // namespace GameUI
