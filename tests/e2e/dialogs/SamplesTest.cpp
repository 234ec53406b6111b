/*
 * Exercises the sample screen through its buttons: a long list that jumps to an index, and popups
 * and windows that queue, stack and close. Each test starts with that screen open over a fresh
 * launch into the menu, and Press lets the game run on after a click, so that the next step meets
 * the settled result.
 */
#include "corvantis/services/ServiceLocator.h"
#include "e2e/GameTest.h"
#include "game/screens/samples/ExampleScreen.h"
#include "infrastructure/ui/screens/UIScreenDispatcher.h"

using testing::Contains;
using testing::Not;
using testing::StartsWith;

namespace {

struct Samples : GameTest {
    void SetUp() override {
        LaunchIntoMenu();
        Corvantis::ServiceLocator<Infrastructure::UIScreenDispatcher>::Require().Show<GameUI::ExampleScreen>();
        WaitForScreen(GameUI::ScreenType::EXAMPLE);
    }

    void Press(std::string_view text) const {
        UI().ClickText(text);
        Run(1);
    }
};

TEST_F(Samples, TheListMovesToATypedIndexThatIsKeptInRange) {
    UI().Click("Index");
    // 99999 is beyond the list: the screen shows 10000 instead, and the item reached is 9999, as
    // items count from 0.
    Frames().Type("99999");
    Press("Move");
    EXPECT_THAT(UI().Texts(), Contains("10000"));
    EXPECT_THAT(UI().Texts(), Contains("Item index: 9999"));
    Screenshot("sample_screen");
    Press("Switch");
    EXPECT_THAT(UI().Texts(), Not(Contains("Item index: 9999")));
}

TEST_F(Samples, PopupsQueueAndDialogsFollowEachOther) {
    Press("Show ContextDialog Popup");
    // Confirming the first dialog brings up the next in the queue, which has no Deny; its button
    // logs the one expected error.
    Press("Confirm");
    EXPECT_THAT(UI().Texts(), Not(Contains("Deny")));
    Press("WTF?");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Confirm #2"));

    Press("Show Example Window");
    Screenshot("sample_window");
    Press("Popup");
    Press("Force");
    EXPECT_THAT(UI().Texts(), Contains(StartsWith("Test: Without close: From Window/")));
    Screenshot("sample_popup");
    // A click near the corner, outside the forced popup, closes it and uncovers the one that was
    // waiting.
    Frames().Click({5, 5});
    WaitForText("Test: From Window");

    // The back key goes to the popup on top, and then to the window under it.
    for (const bool window : {true, false}) {
        Frames().TapKey(Engine::Key::Escape);
        Run(1);
        EXPECT_THAT(UI().Texts(), Not(Contains(StartsWith("Test: "))));
        // The button named Popup belongs to the window, so it tells whether the window is still
        // open: yes after the first Escape, no after the second.
        EXPECT_EQ(UI().TryFindText("Popup") != nullptr, window);
    }
}

}  // namespace
