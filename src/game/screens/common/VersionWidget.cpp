/*
 * Finds the label when the layout's content loads, then fills it with a localized text whose tags
 * carry the app's version and platform. Clearing the layout disposes the assigner.
 */
#include "game/screens/common/VersionWidget.h"

#include "engine/ui/graphics/Label.h"
#include "infrastructure/app/AppManager.h"
#include "infrastructure/localization/LocKeys.h"

using namespace Infrastructure;

namespace GameUI {

void VersionWidgetLayout::OnContentLoaded() {
    UIBaseLayout::OnContentLoaded();
    FindFirst(label);
}

void VersionWidget::OnLayoutInstalled() {
    _localizationAssigner.SetTextWithTags(
        Layout().label, LocKeys::VERSION,
        {{LocTags::VERSION, AppManager::Version()}, {LocTags::PLATFORM, AppManager::Platform()}});
}

}  // namespace GameUI
