#pragma once

#include "game/screens/presenter/BasePresenter.h"

namespace Game {

/// Joins the screen objects to the widgets: the battle's screen comes and goes with the HUD, and the settings buttons
/// open the settings window.
class LegacyUIPresenter final : public BasePresenter {
    void OnInitialize() override;

    REFLECT(LegacyUIPresenter, (BasePresenter))
};

}  // namespace Game
