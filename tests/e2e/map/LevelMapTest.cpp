/*
 * Plays the level map from the menu: its path of nodes and lines, the window a node opens, the
 * battles started from there or by quick play, and what a victory leaves behind. The fixture finds
 * nodes by their number, reads their state from the parts that are switched on, and counts battles
 * through a subscription to the game's state. Other tests measure the screen itself, comparing
 * rectangles or pixels, so they depend on the layout as much as on the progress.
 */
#include <fmt/format.h>

#include "e2e/map/MenuTest.h"
#include "engine/platform/Screen.h"
#include "engine/ui/graphics/Label.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "game/config/levels/LevelConfig.h"
#include "game/screens/common/EntryIds.h"
#include "game/screens/level_map/LevelMapScrollItem.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Random.h"
#include "support/render/OffscreenDisplay.h"

using namespace Corvantis;
using namespace Engine;
using namespace GameLogic;
using namespace GameUI;
using testing::Contains;
using testing::IsSupersetOf;

namespace {

/// The player has won the first level.
struct LevelMap : MenuTest {
    void SetUp() override { LaunchIntoMenu(); }

    // Numbers start at one and the list's cells at zero, so node 2 is the cell at index 1. A cell
    // of another layout makes the cast throw.
    [[nodiscard]] const LevelMapScrollItemLayout& Node(int number) const {
        const auto* list = &UI().Find<Infrastructure::UIScrollLayout>("Levels");
        return dynamic_cast<LevelMapScrollItemLayout&>(Require(list->GetCellAtDataIndex(number - 1), "node"));
    }
    [[nodiscard]] Vec2 PlaceOf(int number) const { return Node(number).lineGroup->ScreenRect().Center(); }
    // The first object stands for its whole group here and in the next check, so neither group may
    // be empty.
    [[nodiscard]] bool IsFrontier(int number) const { return Node(number).lastGroup.front()->ActiveSelf(); }
    [[nodiscard]] bool IsLineLit(int number) const { return Node(number).linePassedGroup.front()->ActiveSelf(); }
    [[nodiscard]] bool HasNavigation() const { return UI().TryFindText("Squad") != nullptr; }

    // The second that follows gives a window time to open, or to show that none does.
    void ClickNode(int number) const {
        UI().Click(Node(number).toggle->GetSceneObject());
        Run(1);
    }

    [[nodiscard]] static std::string RunningLevel() { return ServiceLocator<const LevelConfig>::Require().Name(); }

    /// Counts the battles that start from now on.
    [[nodiscard]] Subscription CountBattles() {
        // Each change to the core state adds one and each other change adds nothing. The caller
        // has to hold the subscription while it counts, and a new one does not set the count back
        // to zero.
        return ServiceLocator<Game::IGameFlow>::Require().SubscribeStateChanged(
            [this](Game::GameStates, Game::GameStates state) { battles += state == Game::GameStates::Core; });
    }

    int battles = 0;
};

TEST_F(LevelMap, ThePathClimbsFromNodeToNodeAndIsLitUpToTheFrontier) {
    ScreenshotInBothLanguages("map");
    for (const int number : {1, 2, 3}) {
        SCOPED_TRACE(number);
        // The line's own origin is its start and its height leads to its end. Its middle must lie
        // halfway between the nodes and its direction must match theirs. Nodes at (100, 300) and
        // (200, 500) ask for a middle at (150, 400) and a dot product of 1 between the two unit
        // vectors.
        const RectTransform& line = *Node(number).line;
        const Vec2 start = line.LocalToScreen({0, 0});
        const Vec2 end = line.LocalToScreen({0, line.Size().y});
        const Vec2 way = PlaceOf(number + 1) - PlaceOf(number);
        EXPECT_GT(way.y, 0);
        EXPECT_NEAR(glm::distance((start + end) / 2.f, PlaceOf(number) + way / 2.f), 0, 0.5f);
        EXPECT_NEAR(glm::dot(glm::normalize(end - start), glm::normalize(way)), 1, 1e-4f);
        // With only level 1 won, the line from node 1 is lit and node 2 is the frontier. Node 3
        // has neither.
        EXPECT_EQ(IsLineLit(number), number == 1);
        EXPECT_EQ(IsFrontier(number), number == 2);
    }

    // The list is mirrored, but neither a drag nor the wheel must be.
    const Vec2 before = PlaceOf(2);
    Frames().Drag(before, before - Vec2(0, 100), 40);
    EXPECT_NEAR(PlaceOf(2).y, before.y - 100, 25);
    // The drag began on a node, and it must not count as a press of that node.
    EXPECT_FALSE(Windows().IsShow(WindowType::LOCATION));
    Frames().Scroll(PlaceOf(2), {0, 30});
    Run(1);
    EXPECT_FALSE(Node(5).line->GetSceneObject().ActiveSelf());
    Screenshot("map_top");
}

TEST_F(LevelMap, ANodeOpensItsLevelUnlessThatIsLockedAndAPressOutsideClosesIt) {
    // Level 2 is the frontier, so level 3 is locked: no window opens and the navigation stays.
    ClickNode(3);
    EXPECT_FALSE(Windows().IsShow(WindowType::LOCATION));
    EXPECT_TRUE(HasNavigation());

    ClickNode(2);
    EXPECT_FALSE(HasNavigation());
    std::vector<std::string> expected{"2", "Whistling Dunes"};
    // Levels are indexed from zero, so index 1 is level 2. The amounts come from the level itself,
    // so a change of its rewards needs no change here.
    for (const auto& reward : Levels()[1].CollectRewards()) expected.push_back(std::to_string(reward.count));
    EXPECT_THAT(UI().Texts(), IsSupersetOf(expected));
    ScreenshotInBothLanguages("level");

    UI().Click("View");
    Run(1);
    // A press inside the window leaves it open; only the one outside, near the left edge, closes
    // it.
    EXPECT_TRUE(Windows().IsShow(WindowType::LOCATION));
    Frames().Click({4, 400});
    Run(1);
    EXPECT_FALSE(Windows().IsShow(WindowType::LOCATION));
    EXPECT_TRUE(HasNavigation());

    ClickNode(1);
    EXPECT_THAT(UI().Texts(), Contains("Clover Meadow"));
    // Looking at a level must not start it.
    EXPECT_FALSE(Model().LocationLevelsGameModel.ActiveLevel);
}

TEST_F(LevelMap, ALevelThatIsPickedAndWonOpensTheNextForGood) {
    ClickNode(2);
    {
        // The block ends the counting once the battle runs, so the count covers just the two
        // clicks on the play button.
        const Subscription counting = CountBattles();
        DoubleClick(UI().Find("Play"));
        EnterBattle();
    }
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(RunningLevel(), "Level2");

    ServiceLocator<GameCompletionStatePart>::Require().WinGame();
    LeaveVictory();
    EXPECT_TRUE(IsFrontier(3));
    EXPECT_TRUE(HasNavigation());

    // A fresh launch shows that the progress was kept and not merely held by the running menu.
    LaunchIntoMenu();
    EXPECT_TRUE(IsFrontier(3));
    EXPECT_TRUE(IsLineLit(2));
    ClickNode(3);
    ScreenshotInBothLanguages("level_3");
}

TEST_F(LevelMap, TheSecondLevelsFirstWinShowsItsFiveRewardsWithinTheirRow) {
    UI().Click("QuickPlay");
    EnterBattle();
    ServiceLocator<GameCompletionStatePart>::Require().WinGame();
    WaitForText("To the menu");

    const Rect well = UI().Find<RectTransform>("Rewards").ScreenRect();
    int shown = 0;
    for (const Transform* cell : UI().Find("Rewards/Items").GetTransform().Children()) {
        // Cells that are switched off are passed over, so the final count is that of the rewards
        // on view.
        if (!cell->GetSceneObject().ActiveSelf()) continue;
        const Rect item = RectTransform::Of(cell->GetSceneObject()).ScreenRect();
        // The rectangles lie straight, so two opposite corners inside the row mean that the whole
        // cell is inside.
        EXPECT_TRUE(well.Contains(item.Min()) && well.Contains(item.Max())) << "reward " << shown;
        ++shown;
    }
    EXPECT_EQ(shown, 5);
}

TEST_F(LevelMap, AVictoryThatTheQuitLeftOnScreenCountsInTheNextMenu) {
    UI().Click("QuickPlay");
    EnterBattle();
    ServiceLocator<GameCompletionStatePart>::Require().WinGame();
    WaitForText("To the menu");
    // Taken while the victory is still on screen and not yet counted. The launch below has to add
    // exactly one, even though nobody pressed the button to the menu.
    const int victories = Model().StatisticGameModel.VictoryCount;

    Launch();
    WaitForScreen(ScreenType::MAIN_MENU);
    EXPECT_FALSE(Model().LocationLevelsGameModel.ActiveLevel);
    EXPECT_EQ(Model().StatisticGameModel.VictoryCount, victories + 1);
    EXPECT_TRUE(IsFrontier(3));

    Run(1);
    UI().Click("Close");
    Run(1);
    UI().Click("QuickPlay");
    EnterBattle();
    EXPECT_EQ(RunningLevel(), "Level3") << "not the level that was already won";
}

TEST_F(LevelMap, ANodeOfAMapThatIsLeftOpensNothing) {
    // Taken while the map is open, because the press has to come after the map is left. The event
    // is invoked directly, as there is no longer a node on screen to click.
    Engine::Button& node = *Node(1).toggle->button;
    UI().ClickText("Squad");
    Run(1);
    node.Clicked.Invoke();
    Run(1);
    EXPECT_FALSE(Windows().IsShow(WindowType::LOCATION));
    EXPECT_TRUE(HasNavigation());
}

TEST_F(LevelMap, QuickPlayStartsTheFrontierOnce) {
    const Subscription counting = CountBattles();
    DoubleClick(UI().Find("QuickPlay"));
    WaitForScreen(ScreenType::HUD);
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(RunningLevel(), "Level2");
}

TEST_F(LevelMap, AVisitFindsTheSamePathAndLeavesTheGamesChanceAlone) {
    const float offset = PlaceOf(2).x - PlaceOf(1).x;
    Random::Shared().Seed(77);
    GameCompletionStatePart::WinGameEvent().Invoke();
    // A fresh generator with the same seed gives the bits that the shared one must give now. Had
    // anything drawn from the shared one in between, it would be further along and the two would
    // differ.
    EXPECT_EQ(Random::Shared().NextBits(), Random(77).NextBits());

    UI().ClickText("Squad");
    Run(1);
    UI().ClickText("Map");
    Run(1);
    EXPECT_NEAR(PlaceOf(2).x - PlaceOf(1).x, offset, 0.01f);
}

TEST_F(LevelMap, ComingBackBeforeAnotherTabHasLoadedKeepsTheMap) {
    // No time runs between these two clicks, so the way back is asked for before the spells tab
    // has come up.
    UI().ClickText("Spells");
    UI().ClickText("Map");
    Run(2);
    EXPECT_NE(UI().TryFindText("Quick play"), nullptr);
    EXPECT_EQ(UI().TryFindText("Spellbook"), nullptr);

    // And the tab that was left halfway comes up whole when asked again.
    UI().ClickText("Spells");
    Run(2);
    EXPECT_NE(UI().TryFindText("Spellbook"), nullptr);
    EXPECT_EQ(UI().TryFindText("Quick play"), nullptr);
}

TEST_F(LevelMap, TheFrontiersGlowFadesOutAtEveryShapeOfWindow) {
    const auto draw = [] {
        OffscreenDisplay display;
        display.Draw();
        return display.ReadPixels();
    };
    for (const IVec2 size : {IVec2(1280, 720), Screen::DEFAULT_SIZE}) {
        SCOPED_TRACE(size.x);
        Screen::ReportSize(size);
        Run(0.5f);
        Screenshot(fmt::format("map_{}x{}", size.x, size.y));
        SceneObject& halo = UI().Find("Halo");
        // The two pictures differ only by the halo being on or off, so their difference at a pixel
        // is the light that the halo adds there.
        const Bitmap lit = draw();
        halo.SetActive(false);
        const Bitmap unlit = draw();
        halo.SetActive(true);

        // Along rows beside the island, outwards on the side of the screen where the node stands. Where the glow
        // ends before the screen does, it has faded to almost nothing.
        const Rect glow = UI().Find<RectTransform>("Halo/Glow").ScreenRect();
        const float radius = glow.width / 2;
        const int outwards = glow.Center().x < static_cast<float>(size.x) / 2 ? -1 : 1;
        // Three rows at heights given as shares of the radius: with a radius of 200 they lie 60
        // below, at and 60 above the centre, and each walk starts 130 outwards from it.
        for (const float row : {-0.3f, 0.f, 0.3f}) {
            const int y = Truncate<int>(glow.Center().y + row * radius);
            int before = 0;
            for (int x = Truncate<int>(glow.Center().x + static_cast<float>(outwards) * 0.65f * radius);
                 x >= 0 && x < size.x; x += outwards) {
                const Color32 on = lit.Pixel({x, y});
                const Color32 off = unlit.Pixel({x, y});
                const int light = std::abs(on.r - off.r) + std::abs(on.g - off.g) + std::abs(on.b - off.b);
                // The glow ends at the first pixel with a light of 2 or less, and the pixel before
                // may have had 12 at most. A fall from 8 to 1 passes and one from 20 to 1 is a
                // hard edge. A row that reaches the side of the screen first checks nothing.
                if (light <= 2) {
                    EXPECT_LE(before, 12) << "a hard edge at " << x << ", " << y;
                    break;
                }
                before = light;
            }
        }
    }
}
}  // namespace
