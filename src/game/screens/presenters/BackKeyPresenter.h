#pragma once

#include "game/screens/presenter/BasePresenter.h"
#include "runtime/core/Event.h"

namespace Game {

/// The back key, or Escape, goes back one step on whatever lies on top: a popup, or else a window, each as its close
/// button would, or else the battle's pause screen, which it leaves as "Continue" does, or else a menu that lies open
/// within the current screen, which it closes. Anything else stays as it is.
class BackKeyPresenter final : public BasePresenter {
    void OnInitialize() override;
    void OnDispose() override { _presses.Dispose(); }

    static void GoBack();

    Subscription _presses;

    REFLECT(BackKeyPresenter, (BasePresenter))
};

}  // namespace Game
