/*
 * Checks when the game asks for a review, by sending the messages that lead to the question
 * instead of playing battles. A victory on the configured level brings it up, a yes silences it
 * for the configured delay, and a direct message asks even with no level configured. The answers
 * go through the real dialog, while a fake device records the calls of the store's review flow.
 */
#include "corvantis/messaging/Messenger.h"
#include "e2e/GameTest.h"
#include "engine/assets/Content.h"
#include "engine/platform/Preferences.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "game/client/GameService.h"
#include "game/config/levels/LevelConfig.h"
#include "game/messages/Messages.h"
#include "game/screens/common/EntryIds.h"
#include "game/screens/presenters/InAppReviewPresenter.h"
#include "infrastructure/localization/Localization.h"
#include "support/device/FakeDevice.h"

using namespace Corvantis;

namespace {

constexpr const char* QUESTION = "Enjoying Ostrevan?";

struct Review : GameTest {
    // Reports whether the question is on the screen, not whether it is new, so an earlier dialog
    // must be closed first. The index counts from 0: 1 is the configured Level2.
    bool AsksAfterWinning(int levelIndex) {
        Messenger::Send(GameLogic::VictoryMessage{
            .levelConfig = &ServiceLocator<Game::GameService>::Require()[levelIndex].Config()});
        Run(1);
        return UI().TryFindText(QUESTION) != nullptr;
    }
};

TEST_F(Review, IsAskedAfterItsLevelAndRestsOnlyAfterAYes) {
    Launch();
    const FakeDevice device;
    Frames().WriteContent("app/database/InAppReview.json", R"({"$type": "GenericDatabaseAsset", "assets": [
        {"$type": "InAppReviewPresenterSettingsAsset", "entry": {"value": {"level": "levels/Level2", "delay": 3600,
            "titleLocKey": "review_title", "messageLocKey": "review_message", "buttonLocKey": "button_rate"}}}]})");
    WaitForScreen(GameUI::ScreenType::HUD);
    // An unreadable save must not keep the question from being asked.
    Engine::Preferences::SetString(Game::InAppReviewPresenter::SAVE_KEY, "damaged");

    EXPECT_FALSE(AsksAfterWinning(0));
    ASSERT_TRUE(AsksAfterWinning(1));
    Screenshot("review_en");
    UI().Click("Close");
    Run(1);

    // Closing is no answer, so the same win asks again without any delay.
    ASSERT_TRUE(AsksAfterWinning(1));
    // Worked out once, because the first click may take the button away. The second lands on the
    // same spot, as a double press would, and must not start another flow.
    const Vec2 rate = UI().PointOn(UI().Find("Confirm")).value();
    Frames().Click(rate);
    Frames().Click(rate);
    Run(1);
    EXPECT_EQ(device.review->calls.size(), 2) << "one flow, asked for and launched";
    EXPECT_FALSE(AsksAfterWinning(1));

    // The clock stands still at an hour from now. The yes came earlier, so at least the configured
    // 3600 seconds have passed.
    DateTime::SetClock([later = DateTime::UtcNow() + TimeSpan::FromHours(1)] { return later; });
    EXPECT_TRUE(AsksAfterWinning(1));
}

TEST_F(Review, WithoutALevelComesOnlyByCommand) {
    LaunchIntoBattle();
    EXPECT_FALSE(AsksAfterWinning(1));
    Messenger::Send(Game::InAppReviewMessage());
    WaitForText(QUESTION);

    // Its texts are those of the language in force when it is asked.
    UI().Click("Close");
    Run(1);
    // Changed while no dialog is open, and not remembered as the player's choice.
    Infrastructure::Localization::SetLanguage("Русский", /*rememberLanguage=*/false, /*force=*/false);
    Messenger::Send(Game::InAppReviewMessage());
    WaitForText("Нравится Ostrevan?");
    Run(1);
    Screenshot("review_ru");
}

}  // namespace
