/*
 * Switches a screen's object on and off, announcing each real change through Messenger before the
 * screen's own hook runs.
 */
#include "game/legacy_ui/base/screens/BaseScreen.h"

#include "corvantis/messaging/Messenger.h"
#include "game/messages/Messages.h"

namespace Generic {

using Corvantis::Messenger;

void BaseScreen::Initialize() {
    // Not `OnDestroy`, which passes over a screen that never woke.
    _destruction = DestroyToken().Register({this, &BaseScreen::OnDeInitialize});
    OnInitialize();
}

void BaseScreen::Show() {
    if (GetSceneObject().ActiveSelf()) return;
    GetSceneObject().SetActive(true);
    Messenger::Send(ShowScreenMessage{std::string(ScreenId())});
    OnShow();
}

void BaseScreen::Hide() {
    if (!GetSceneObject().ActiveSelf()) return;
    GetSceneObject().SetActive(false);
    Messenger::Send(HideScreenMessage{std::string(ScreenId())});
    OnHide();
}

// AuthScreen opens itself this way, since its object may already be active in the scene, where
// Show would return before reaching OnShow.
void BaseScreen::ForceShow() {
    GetSceneObject().SetActive(true);
    OnShow();
}

}  // namespace Generic
