/*
 * Sets up a navigation button's marker and sorting when its layout arrives, and refreshes the
 * marker with each show.
 */
#include "game/screens/main_menu/MainMenuTabToggle.h"

namespace GameUI {

void MainMenuTabToggle::OnLayoutInstalled() {
    CreateWidget(_indicator, Layout().indicator);
    Layout().sortingOverrider->Setup(Layer());
}

void MainMenuTabToggle::OnShow(Args& args) {
    UIToggleWidgetOf::OnShow(args);
    _indicator->Show(args.indicators);
}

}  // namespace GameUI
