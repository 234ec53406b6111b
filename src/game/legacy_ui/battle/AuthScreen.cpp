/*
 * Runs the sign-in and then loads the main scene. OnShow raises the loading overlay and picks one
 * of three starts: anonymous, silent, or waiting for a click. The results come back as AuthManager
 * events, which lead either to LoadGame or back to the buttons.
 */
#include "game/legacy_ui/battle/AuthScreen.h"

#include "game/meta/auth/AuthManager.h"
#include "game/meta/auth/FirebaseAuth.h"
#include "infrastructure/app/GameSceneManager.h"
#include "runtime/tasks/TaskScope.h"

using namespace GameMeta;
using namespace Infrastructure;

namespace GameUI {

void AuthScreen::LoadGame() {
    ShowLoading();
    GameSceneManager::LoadSceneAsync(SceneType::MainScene, {this, &AuthScreen::OnGameLoaded});
}

void AuthScreen::OnInitialize() {
    Bind(*signInButton, AuthManager::SignIn_Google);
    Bind(*signInAnonButton, AuthManager::SignIn_Anon);

    const auto loadGame = [this](const AuthInfo&) { LoadGame(); };
    _subscriptions += AuthManager::INITIALIZATION_FAILED().SubscribeScoped({this, &AuthScreen::LoadGame});
    _subscriptions += AuthManager::SILENT_SIGN_IN_EVENT().SubscribeScoped({this, &AuthScreen::OnSignedIn});
    _subscriptions += AuthManager::AUTHORIZED_SIGN_IN_EVENT().SubscribeScoped({this, &AuthScreen::OnSignedIn});
    _subscriptions += AuthManager::ANON_SIGN_IN_EVENT().SubscribeScoped(loadGame);
    _subscriptions += AuthManager::OFFLINE_SIGN_IN_EVENT().SubscribeScoped(loadGame);
    // Comes last because it runs OnShow, which may start a sign-in at once, and the subscriptions
    // above must be there to hear its result.
    ForceShow();
}

void AuthScreen::OnShow() {
    ShowLoading();
    // Takes precedence when both flags are set.
    if (forceAnonSignIn) return AuthManager::InitializeAuthenticationAndAnonSignIn();
    if (allowSilentSignIn) return AuthManager::InitializeAuthenticationAndSilentSignIn();
    Tasks().Run(OfferButtonsWhenReady());
}

void AuthScreen::Bind(Generic::ButtonHelper& button, void (*signIn)()) {
    _subscriptions += button.OnClickEvent.Subscribe([this, signIn] {
        ShowLoading();
        signIn();
    });
}

// Its HideLoading balances the ShowLoading in OnShow.
Task<> AuthScreen::OfferButtonsWhenReady() {
    co_await FirebaseAuth::InitializeAsync();
    HideLoading();
}

void AuthScreen::OnSignedIn(AuthInfo info) {
    // Only a reached service that says no counts as refused. Without a connection the game loads
    // anyway.
    const bool isRefused = info.connectionSuccess && !info.authorizationSuccess;
    isRefused ? HideLoading() : LoadGame();
}

}  // namespace GameUI
