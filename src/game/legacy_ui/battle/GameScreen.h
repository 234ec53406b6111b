#pragma once

#include "game/legacy_ui/base/buttons/ButtonHelper.h"
#include "game/legacy_ui/base/screens/BaseScreen.h"

namespace GameUI {

/// What lies over a running battle: the panels, the controls and the pause button.
class GameScreen final : public Generic::BaseScreenOf<GameScreen> {
public:
    Engine::Handle<Generic::ButtonHelper> pause;
    Engine::Handle<Engine::SceneObject> hud;

    [[nodiscard]] std::string_view ScreenId() const override { return "GameScreen"; }

private:
    void OnInitialize() override;
    void OnDeInitialize() override { _pauseClicks.Dispose(); }

    Subscription _pauseClicks;

    REFLECT(GameScreen, (Generic::BaseScreen), pause, hud)
};

}  // namespace GameUI
