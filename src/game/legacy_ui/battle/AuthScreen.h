#pragma once

#include "game/legacy_ui/base/buttons/ButtonHelper.h"
#include "game/legacy_ui/base/screens/BaseScreen.h"
#include "game/legacy_ui/base/screens/LoadingPanel.h"
#include "game/meta/remote/AuthInfo.h"
#include "runtime/tasks/Task.h"

namespace GameUI {

/// Covers the game from the screens' initialization until the player is signed in, or cannot be: without the service
/// or a connection, the game goes on offline. With neither flag, it waits for the player to choose how.
class AuthScreen final : public Generic::BaseScreenOf<AuthScreen> {
public:
    bool forceAnonSignIn = false;
    /// Tries the game service without its dialog first.
    bool allowSilentSignIn = false;
    Engine::Handle<Generic::LoadingPanel> loadingPanel;
    Engine::Handle<Generic::ButtonHelper> signInButton;
    Engine::Handle<Generic::ButtonHelper> signInAnonButton;

    [[nodiscard]] std::string_view ScreenId() const override { return "AuthScreen"; }

    void ShowLoading() const { loadingPanel->Show(); }
    void HideLoading() const { loadingPanel->Hide(); }
    /// Goes away, without a message, once the main scene is loaded.
    void LoadGame();

private:
    void OnInitialize() override;
    void OnDeInitialize() override { _subscriptions.Clear(); }
    void OnShow() override;

    void Bind(Generic::ButtonHelper& button, void (*signIn)());
    Task<> OfferButtonsWhenReady();
    void OnSignedIn(GameMeta::AuthInfo info);
    void OnGameLoaded() const { GetSceneObject().SetActive(false); }

    Subscriptions _subscriptions;

    REFLECT(AuthScreen, (Generic::BaseScreen), forceAnonSignIn, allowSilentSignIn, loadingPanel, signInButton,
            signInAnonButton)
};

}  // namespace GameUI
