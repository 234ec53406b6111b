/*
 * Plays the daily reward window from the menu: it moves a clock of its own day by day, claims days
 * with clicks and reads back the claimed days, the coins and whether the window shows. The fixture
 * keeps the date in one field that the game's clock reads, so each launch within a test carries on
 * from the same date. Cells and pages are looked up anew on each call, days by their caption and
 * pages by their index.
 */
#include "e2e/map/MenuTest.h"
#include "engine/platform/Application.h"
#include "engine/ui/graphics/Image.h"
#include "game/client/DailyRewardService.h"
#include "game/screens/common/EntryIds.h"
#include "game/screens/daily_reward/DailyRewardPage.h"

using namespace Corvantis;
using namespace Engine;
using namespace Game;
using namespace GameUI;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The player has come back to the menu on their first day, and its reward is on offer.
struct DailyReward : MenuTest {
    // The tests start from the second launch, since that is the one which reaches the menu under
    // the fixture's clock.
    void SetUp() override {
        LaunchIntoMenu();
        Relaunch();
        Run(1);
    }

    void Relaunch() {
        Launch();
        // Set between the launch and the wait, so that the menu is reached with the fixture's
        // date. The lambda reads the field on every call, so a later change to it needs no new
        // clock, but the fixture must outlive the calls.
        DateTime::SetClock([this] { return now; });
        WaitForScreen(ScreenType::MAIN_MENU);
    }

    // The date changes only while the focus is away, one day a round, so 4 makes four separate
    // returns and not one return after four days. Zero changes nothing.
    void ComeBackAfterDays(int days) {
        for (int day = 0; day < days; ++day) {
            Application::ReportFocus(false);
            now = now + TimeSpan::FromDays(1);
            Application::ReportFocus(true);
            Run(1);
        }
    }

    static bool IsShown() { return Windows().IsShow(WindowType::DAILY_REWARD); }
    static int Coins() { return Model().InventoryGameModel.ReadResource(0).Count; }

    static std::vector<int> ClaimedDays() {
        std::vector<int> numbers;
        for (const RewardDayClientModel& day : ServiceLocator<DailyRewardService>::Require().Days()) {
            // The service counts days from zero and the captions from one, so index 0 is reported
            // as 1.
            if (day.IsClaimed()) numbers.push_back(day.Index() + 1);
        }
        return numbers;
    }

    [[nodiscard]] DailyRewardScrollItemLayout& Day(int number) const {
        const Label& caption = UI().FindText("Day " + std::to_string(number));
        return Require(caption.GetComponentInParent<DailyRewardScrollItemLayout>());
    }

    [[nodiscard]] SceneObject& Page(int index) const {
        return Require(UI().Find<Infrastructure::UIScrollLayout>("Pages").GetCellAtDataIndex(index)).GetSceneObject();
    }
    // Judged by the colour of the first image under the page: more than half opaque counts as
    // ringed.
    [[nodiscard]] bool IsRinged(int page) const {
        return Page(page).GetComponentInChildren<Image>()->GetColor().a > 0.5f;
    }

    DateTime now = DateTime::UtcNow();
};

TEST_F(DailyReward, ADayIsPaidOnceAndThenTheWindowClosesAndStaysAway) {
    ASSERT_TRUE(IsShown());
    ScreenshotInBothLanguages("daily_reward");
    const int coins = Coins();

    // Day 2 is still to come, so a click on it must claim nothing.
    UI().ClickText("Day 2");
    EXPECT_THAT(ClaimedDays(), IsEmpty());

    // The second click must not pay again: the coins rise by 60, not by 120.
    DoubleClick(Day(1).claim->GetSceneObject());
    EXPECT_THAT(ClaimedDays(), ElementsAre(1));
    EXPECT_EQ(Coins(), coins + 60);
    EXPECT_TRUE(Day(1).mark->ActiveSelf());
    // The window stays up right after the claim and closes by itself within 0.6 seconds.
    EXPECT_TRUE(IsShown());
    Run(0.6f);
    EXPECT_FALSE(IsShown());

    Run(1);
    // The date has not moved, so this launch falls on the day already claimed.
    Relaunch();
    Run(1);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(Coins(), coins + 60);
}

TEST_F(DailyReward, MissedDaysWaitAndItOpensOnTheFirstOfThem) {
    // The first day and four returns make days 1 to 5 claimable, none of them claimed yet.
    ComeBackAfterDays(4);
    EXPECT_TRUE(IsRinged(0));
    // Claimed out of order, which leaves gaps: the ring may leave the first page only when days 2
    // and 4 are claimed too.
    for (const char* day : {"Day 1", "Day 3"}) UI().ClickText(day);
    Run(1);
    Screenshot("daily_reward_claimed");
    for (const char* day : {"Day 2", "Day 4"}) UI().ClickText(day);
    Run(1);
    EXPECT_FALSE(IsRinged(0));
    EXPECT_TRUE(IsRinged(1));

    UI().Click("Close");
    Run(1);
    EXPECT_FALSE(IsShown());
    ComeBackAfterDays(1);
    ASSERT_TRUE(IsShown());
    EXPECT_TRUE(UI().PointOn(Day(5).GetSceneObject()));
    EXPECT_EQ(Day(5).background->GetSprite()->AssetKey(), "icons/rewards/RareHighlighted");
    Screenshot("daily_reward_second_page");

    UI().Click(Page(0));
    Run(1);
    EXPECT_TRUE(UI().PointOn(Day(1).GetSceneObject()));

    // Day 1 at rest marks where a page's first day belongs. After the drag day 5 must stop at the
    // same x, within 1, so the list settles on a whole page and not wherever the drag of 200
    // ended.
    const Vec2 restingPlace = UI().PointOn(Day(1).GetSceneObject()).value();
    UI().Drag("Days", {-200, 0});
    Run(2);
    EXPECT_NEAR(UI().PointOn(Day(5).GetSceneObject()).value().x, restingPlace.x, 1);

    DoubleClick(UI().Find("ClaimAll"));
    // The sixth day came with the fifth return, so the button adds days 5 and 6 to the four
    // claimed one by one.
    EXPECT_THAT(ClaimedDays(), ElementsAre(1, 2, 3, 4, 5, 6));
    Run(0.6f);
    EXPECT_FALSE(IsShown());
}

TEST_F(DailyReward, ClaimsOfDaysInARowSurviveARestartBeforeTheyAreSaved) {
    for (const int day : {1, 2, 3}) {
        // The window for day 1 is already open from the set-up, so only the later days need a
        // return.
        if (day > 1) ComeBackAfterDays(1);
        ASSERT_TRUE(IsShown()) << day;
        DoubleClick(Day(day).claim->GetSceneObject());
        Run(0.6f);
    }
    ASSERT_THAT(ClaimedDays(), ElementsAre(1, 2, 3));
    Run(5);

    Relaunch();
    Run(1);
    EXPECT_THAT(ClaimedDays(), ElementsAre(1, 2, 3));
    EXPECT_FALSE(IsShown());
}

TEST_F(DailyReward, ASpellWindowThatItCoversComesBackWithItsDemo) {
    UI().Click("Close");
    Run(1);
    UI().ClickText("Spells");
    Run(1);
    UI().ClickText("Bolt");
    Run(1);
    UI().ClickText("Upgrade");
    const auto isDemoRunning = [] { return Levels().Mode() == GameMode::Demo; };
    WaitFor("the demo", isDemoRunning);
    Run(1);

    ComeBackAfterDays(1);
    ASSERT_TRUE(IsShown());
    // The first close takes away only the reward, and the demo must then run again. The second,
    // further down, closes the spell window and ends the demo.
    UI().Click("Close");
    Run(2);
    EXPECT_TRUE(isDemoRunning());
    Screenshot("spell_window_uncovered");

    UI().Click("Close");
    Run(2);
    EXPECT_EQ(Levels().Mode(), GameMode::None);
    EXPECT_TRUE(UI().TryFindText("Squad"));
}

TEST_F(DailyReward, ItWaitsForTheEndOfABattle) {
    UI().Click("Close");
    Run(1);
    UI().Click("QuickPlay");
    EnterBattle();
    // The day changes in the middle of the battle, where the window must hold back until the menu
    // is there.
    ComeBackAfterDays(1);
    EXPECT_FALSE(IsShown());

    Levels().Stop();
    WaitForScreen(ScreenType::MAIN_MENU);
    Run(0.1f);
    EXPECT_TRUE(IsShown());
}

}  // namespace
