#include "game/screens/presenters/RegisterTypes.h"

#include "game/screens/main_menu/RegisterTypes.h"
#include "game/screens/modes/RegisterTypes.h"
#include "game/screens/presenters/DefaultScreenPresenter.h"
#include "runtime/reflection/TypeOf.h"

namespace Game {

void RegisterPresenterTypes() {
    GameUI::RegisterMainMenuTypes();
    GameUI::RegisterModeScreenTypes();
    TypeModule("Game").Add<DefaultScreenPresenter>("Game");
}

}  // namespace Game
