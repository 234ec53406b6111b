#include "game/screens/presenters/BackKeyPresenter.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/legacy_ui/battle/PauseScreen.h"
#include "generic/events/EngineEventHandler.h"
#include "infrastructure/ui/popups/UIPopupsDispatcher.h"
#include "infrastructure/ui/screens/UIScreenDispatcher.h"
#include "infrastructure/ui/widgets/UILayoutWidget.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"

using namespace Corvantis;
using namespace Infrastructure;

namespace Game {

void BackKeyPresenter::OnInitialize() {
    _presses = Generic::EngineEventHandler::GestureBackEvent().Subscribe(&BackKeyPresenter::GoBack);
}

void BackKeyPresenter::GoBack() {
    if (ServiceLocator<UIPopupsDispatcher>::Require().GoBack()) return;
    if (ServiceLocator<UIWindowDispatcher>::Require().GoBack()) return;
    // Its surrender's confirmation lies within it, and has a "Fight on" that goes on as well.
    GameUI::PauseScreen* pause = ServiceLocator<GameUI::PauseScreen>::Instance();
    if (pause && pause->GetSceneObject().ActiveInHierarchy()) {
        pause->OnClickContinue();
        return;
    }
    // A screen has no close button, but a menu may lie open within it, as in the spells tab.
    IScreen* screen = ServiceLocator<UIScreenDispatcher>::Require().Current();
    if (screen && screen->Widget().Active()) screen->Widget().GoBackWithin();
}

}  // namespace Game
