/*
 * Fills the window of one level from its model and starts that level on request. The widgets and
 * the detector for presses outside are built when a layout arrives, and each show then writes
 * texts, picture and both groups into them, so a layout has to be in place before a show. The
 * detector is switched on by a show and off by a hide.
 */
#include "game/screens/level_map/LevelWindow.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/client/GameService.h"
#include "game/config/common/RewardConfig.h"
#include "game/screens/widgets/LocalizationKeys.h"
#include "infrastructure/ui/popups/DefaultPopupAnimator.h"

using namespace Corvantis;
using namespace Game;
using namespace Infrastructure;

namespace GameUI {
namespace {

std::vector<ResourceWidgetArgs> CollectResourceArgs(const LevelClientModel& level) {
    std::vector<ResourceWidgetArgs> entries;
    for (const GameMeta::ResourceConfig* config : level.CollectResources()) entries.push_back({.config = config});
    return entries;
}

std::vector<LabeledIconWidgetArgs> CollectRewardArgs(const LevelClientModel& level) {
    std::vector<LabeledIconWidgetArgs> entries;
    for (const auto& [config, count] : level.CollectRewards()) {
        entries.push_back({.icon = config->icon, .label = std::to_string(count)});
    }
    return entries;
}

template <class TWidget>
void ShowUnlessEmpty(UIGroup<TWidget>& group, const std::vector<typename TWidget::Args>& entries) {
    // Hiding with a reset keeps the entries of a level shown earlier from staying up when this one
    // has none.
    if (entries.empty()) return group.Hide(/*reset=*/true, /*immediate=*/true);
    group.Show(UIGroup<TWidget>::Array::From(entries), /*immediate=*/true);
}

}  // namespace

void LevelWindow::OnSetupDefaultAnimator() {
    SetAnimator<DefaultPopupAnimator>();
}

void LevelWindow::OnInitialized() {
    _service = &ServiceLocator<GameService>::Get();
}

void LevelWindow::OnLayoutInstalled() {
    const LevelWindowLayout& layout = Layout();
    // The detector needs the container's rectangle, so it is made anew for each layout. It starts
    // switched off, and a press before the first show closes nothing.
    _tapDetector.emplace(UIRectTapDetector::Rects{layout.container}, Action(this, &LevelWindow::RequestClose));
    _tapDetector->SetActive(false);
    KeepWithLayout(layout.play->button->Clicked.Subscribe(this, &LevelWindow::OnPlayClicked));

    CreateWidget<UISpinner>(layout.spinner);
    CreateWidget(_resources, layout.resource);
    CreateWidget(_rewards, layout.rewards);
    _localizationAssigner.SetText(*layout.resourceLabel);
    _localizationAssigner.SetText(*layout.rewardsLabel);
}

void LevelWindow::OnLayoutCleared() {
    // `OnHide` dereferences the detector, so a hide has to come before the layout is cleared.
    _tapDetector.reset();
    _localizationAssigner.Dispose();
}

void LevelWindow::OnShow(Args& args) {
    // Without a model nothing is filled in and the detector is not switched on.
    if (!args.model) return;
    const LevelClientModel& level = *args.model;

    ShowTexts(level);
    if (Layout().picture) Layout().picture->Show(level.Index());
    ShowUnlessEmpty(*_resources, CollectResourceArgs(level));
    ShowUnlessEmpty(*_rewards, CollectRewardArgs(level));
    _tapDetector->SetActive(true);
}

void LevelWindow::ShowTexts(const LevelClientModel& level) {
    const LevelWindowLayout& layout = Layout();
    layout.number->SetText(level.NumberLabel());
    _localizationAssigner.SetText(layout.title, LevelLocalizationExt::GetLocKey(level));
    _localizationAssigner.SetText(layout.description, LevelLocalizationExt::GetDescriptionLocKey(level));
    _localizationAssigner.SetText(*layout.playText);
}

void LevelWindow::OnPlayClicked() {
    // The button takes clicks until the window has faded, and a second one would start the level over.
    if (!Active() || !Model()) return;
    // If the service refuses the level, the window stays open and the player can press again or
    // leave.
    if (_service->Play(*Model())) RequestClose();
}

}  // namespace GameUI
