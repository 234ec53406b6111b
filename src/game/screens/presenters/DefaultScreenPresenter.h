#pragma once

#include "game/client/GameService.h"
#include "game/screens/presenter/BasePresenter.h"
#include "runtime/tasks/TaskScope.h"

namespace Game {

/// Puts up the screen of the present mode, the main menu or the HUD, with the loading screen in between. A demo leaves
/// the screens alone.
class DefaultScreenPresenter final : public BasePresenter {
public:
    /// The loading screen stays at least this long, so that it does not merely flicker.
    static constexpr int DEFAULT_DELAY_MS = 1000;

private:
    void OnInitialize() override;
    void OnDispose() override { _screenChange.Clear(); }

    void OnChangedMode(GameMode mode);
    template <class Screen>
    void ChangeTo();

    TaskScope _screenChange;

    REFLECT(DefaultScreenPresenter, (BasePresenter))
};

}  // namespace Game
