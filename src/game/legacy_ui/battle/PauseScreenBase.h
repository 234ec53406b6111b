#pragma once

#include "game/client/GameService.h"
#include "game/legacy_ui/base/buttons/ButtonHelper.h"
#include "game/legacy_ui/level_up/LevelUpScreen.h"
#include "game/legacy_ui/level_up/PausingScreen.h"

namespace GameUI {

using Buttons = std::vector<Engine::Handle<Generic::ButtonHelper>>;

/// A screen that stops the battle and asks the player how to go on.
template <class T>
class PauseScreenBase : public PausingScreen<T> {
public:
    virtual void OnClickMenu() {
        Corvantis::ServiceLocator<Game::GameService>::Get().Stop();
        this->Hide();
    }
    virtual void OnClickContinue() { this->Hide(); }
    void OnClickRestart() { Play({}, {}); }

protected:
    /// Replaces the battle with another of the same run, and hides.
    void Play(GameLogic::GameWorldSettings settings, Action loadedCallback) {
        Corvantis::ServiceLocator<Game::GameService>::Get().Play(settings, std::move(loadedCallback));
        this->Hide();
    }

    /// For what ends a battle, which must not open over the choice of a level that came with it.
    void ShowAfterChoice() { LevelUpScreen::AfterChoice({this, &Generic::BaseScreen::Show}); }

    // Both last until the screen is de-initialized.
    void Listen(Event<>& event, const Action& handler) { _subscriptions += event.Subscribe(handler); }
    void Bind(const std::ranges::range auto& buttons, const Action& onClick) {
        for (const auto& button : buttons) Listen(button->OnClickEvent, onClick);
    }

private:
    void OnDeInitialize() final { _subscriptions.Clear(); }

    Subscriptions _subscriptions;
};

}  // namespace GameUI
