#pragma once

#include "game/screens/presenter/BasePresenter.h"
#include "runtime/tasks/TaskScope.h"

namespace Infrastructure {
class IScreen;
}

namespace Game {

/// Opens the daily rewards over the main menu while a day can be claimed: when the menu comes up, and when the player
/// returns to the game.
class DailyRewardPresenter final : public BasePresenter {
    void OnInitialize() override;
    void OnDispose() override { _waits.Clear(); }

    void OnShowed(Infrastructure::IScreen& screen);
    void CheckCurrentScreen();

    TaskScope _waits;

    REFLECT(DailyRewardPresenter, (BasePresenter))
};

}  // namespace Game
