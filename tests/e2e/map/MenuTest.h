#pragma once

#include "corvantis/services/ServiceLocator.h"
#include "e2e/GameTest.h"
#include "game/client/GameService.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/screens/common/EntryIds.h"
#include "infrastructure/ui/scroll/UIScrollLayout.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"
#include "interop/model/GameModel.h"

/// What the tests of the map, the daily rewards and the shop share.
class MenuTest : public GameTest {
protected:
    static const Ostrevan::GameModel& Model() { return GameMeta::GameModelHandler::RequireGameModel(); }
    static Game::GameService& Levels() { return Corvantis::ServiceLocator<Game::GameService>::Require(); }
    static Infrastructure::UIWindowDispatcher& Windows() {
        return Corvantis::ServiceLocator<Infrastructure::UIWindowDispatcher>::Require();
    }

    /// Two clicks on one point, whatever has come to lie there after the first.
    void DoubleClick(Engine::SceneObject& object) const {
        const Vec2 point = UI().PointOn(object).value();
        Frames().Click(point);
        Frames().Click(point);
    }

    /// Until the battle that was asked for runs, with a card taken from the level-up that it opens with.
    void EnterBattle() const {
        WaitForScreen(GameUI::ScreenType::HUD);
        Run(0.5f);
        ClickWhenPressable("Cards/Card");
        Run(1);
    }

    /// Into the menu, past the daily reward that nobody has claimed.
    void LeaveVictory() const {
        Run(1);
        UI().ClickText("To the menu");
        WaitForScreen(GameUI::ScreenType::MAIN_MENU);
        Run(1);
        UI().Click("Close");
        Run(1);
    }
};
