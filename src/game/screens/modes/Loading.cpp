/*
 * Builds the loading screen's spinner and version display, and localizes its label.
 */
#include "game/screens/modes/Loading.h"

namespace GameUI {

void Loading::OnLayoutInstalled() {
    CreateWidget<Infrastructure::UISpinner>(Layout().spinner);
    CreateWidget<VersionWidget>(Layout().version);
    _localizationAssigner.SetText(*Layout().label);
}

}  // namespace GameUI
