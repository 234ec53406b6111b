#pragma once

#include "game/legacy_ui/base/buttons/ButtonHelper.h"
#include "game/legacy_ui/base/screens/BaseScreen.h"

namespace GameUI {

/// What lies over a running battle: the panels, the controls and the pause button. A battle under way pauses as that
/// button pauses it when the game loses the focus, as to another window, a notification or a call, and stays paused
/// once the focus is back; a battle that would go on while the game has no focus, as one that the player lets go on
/// from an unfocused window, pauses too. Either, while the next battle or step loads, pauses it as soon as it has
/// started, so that the pause screen always shows a whole battle, and none runs on unseen.
class GameScreen final : public Generic::BaseScreenOf<GameScreen> {
public:
    Engine::Handle<Generic::ButtonHelper> pause;
    Engine::Handle<Engine::SceneObject> hud;

    [[nodiscard]] std::string_view ScreenId() const override { return "GameScreen"; }

private:
    void OnInitialize() override;
    void OnDeInitialize() override { _subscriptions.Clear(); }
    void OnHide() override { _isPauseOwed = false; }
    void Update() override;

    void ShowPause();
    void OnFocusLost();
    void OnBattleStarted();

    Subscriptions _subscriptions;
    /// Asked for while a battle loads.
    bool _isPauseOwed = false;

    REFLECT(GameScreen, (Generic::BaseScreen), pause, hud)
};

}  // namespace GameUI
