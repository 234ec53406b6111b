#include "game/screens/main_menu/MainMenuTabToggle.h"

namespace GameUI {

void MainMenuTabToggle::OnLayoutInstalled() {
    Layout().sortingOverrider->Setup(Layer());
}

}  // namespace GameUI
