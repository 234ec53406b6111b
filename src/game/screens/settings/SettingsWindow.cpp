/*
 * Fills the settings popup when its layout is installed: a language button, a version label and a
 * group of mixer rows are created on their parts of the layout, and the title gets its localized
 * text. The rows come from the audio manager's configurable mixers, sorted first and then handed
 * to the group as one array. The text assigner used here is disposed when the layout is cleared.
 */
#include "game/screens/settings/SettingsWindow.h"

#include <algorithm>
#include <tuple>

#include "engine/ui/graphics/Label.h"
#include "game/screens/common/EntryIds.h"
#include "game/screens/common/VersionWidget.h"
#include "game/screens/settings/AudioMixerWidget.h"
#include "game/screens/settings/LanguageSettingsWidget.h"
#include "infrastructure/audio/events/AudioMixerGroupEntry.h"
#include "infrastructure/audio/service/AudioManager.h"
#include "infrastructure/localization/LocKeys.h"
#include "infrastructure/ui/popups/DefaultPopupAnimator.h"
#include "infrastructure/ui/widgets/UIGroup.h"
#include "runtime/core/Convert.h"

using namespace Infrastructure;

namespace GameUI {
namespace {

/// Highest priority first, and equals by id.
SharedArray<AudioMixerWidget::Args> CollectArgs() {
    AudioMixerList mixers = AudioManager::GetConfigurableMixers();
    std::ranges::sort(mixers, [](const auto& a, const auto& b) {
        // The priorities stand crosswise, b's on the left, so they sort downwards while the ids
        // sort upwards: priority 5 comes before 1, and two mixers of priority 1 follow in
        // ascending id.
        return std::tie(b.second->priority, a.first) < std::tie(a.second->priority, b.first);
    });

    SharedArray<AudioMixerWidget::Args> args(CountOf(mixers));
    for (int i = 0; i < args.Length(); ++i) args[i] = {mixers[i].first, mixers[i].second};
    return args;
}

}  // namespace

std::string SettingsWindow::GetEntryId() const {
    return WindowType::SETTINGS;
}

void SettingsWindow::OnSetupDefaultAnimator() {
    SetAnimator<DefaultPopupAnimator>();
}

void SettingsWindow::OnLayoutInstalled() {
    CreateWidget<LanguageSettingsWidget>(Layout().changeLanguage);
    CreateWidget<VersionWidget>(Layout().version);
    // The rows are collected here, as the layout is installed, and not at each show.
    CreateWidget<UIGroup<AudioMixerWidget>>(Layout().mixers, {.autoActivation = false})->Show(CollectArgs());
    _localizationAssigner.SetText(Layout().title, std::string(LocKeys::SETTINGS_HEADER));
}

}  // namespace GameUI
