/*
 * Checks how a scrolling list arranges its places, first through PlaceGrid alone and then through
 * a loaded ReservedPlacePanel. PlaceGrid works from settings, an element count, a place size and a
 * viewport size, so its tests need no engine. A content position plus a place position gives the
 * spot on screen. The panel tests step frames or drag the list, then inspect which place objects
 * exist and how they are linked.
 */
#include <gmock/gmock.h>

#include "game/legacy_ui/places/RegisterTypes.h"
#include "game/legacy_ui/places/ReservedPlacePanel.h"
#include "runtime/core/Random.h"
#include "support/ui/UIDriver.h"

using namespace Engine;
using namespace Generic;
using testing::ElementsAre;

namespace {

// The viewport holds two and a half places, so a third is partly in view along each axis.
const Vec2 PLACE(100);
const Vec2 VIEWPORT(250);

TEST(PlaceGrid, CountsColumnsAndRows) {
    // Paving both ways grows columns first: 5 elements need 3 columns and 2 rows, and 7 need a
    // third row. With one side fixed the other is rounded up, so 5 in 2 rows take 3 columns. A
    // fixed side without a count, or cells without height, give no grid at all.
    const PlaceGridSettings square{.paveType = PaveType::Both};
    const struct {
        PlaceGridSettings settings;
        int count;
        glm::ivec2 cells;
        const char* what;
    } cases[] = {
        {{.paveType = PaveType::Vertical}, 4, {1, 4}, "a column"},
        {{.paveType = PaveType::Horizontal}, 4, {4, 1}, "a row"},
        {square, 4, {2, 2}, "a square"},
        {square, 5, {3, 2}, "a column more"},
        {square, 7, {3, 3}, "and a row"},
        {{.paveType = PaveType::Both, .fixedRows = true, .rowsCount = 2}, 4, {2, 2}, "full rows"},
        {{.paveType = PaveType::Both, .fixedRows = true, .rowsCount = 2}, 5, {3, 2}, "rows with a gap"},
        {{.paveType = PaveType::Both, .fixedColumns = true, .columnsCount = 3}, 7, {3, 3}, "columns"},
        {{.paveType = PaveType::Both, .fixedRows = true}, 5, {0, 0}, "no rows"},
        {{.paveType = PaveType::Both, .fixedColumns = true}, 5, {0, 0}, "no columns"},
        {{.elementSizeData = {.placeFractionHeight = 0}}, 5, {0, 0}, "flat cells"},
        {square, 0, {0, 0}, "no elements"},
    };
    for (const auto& c : cases) {
        const PlaceGrid grid(c.settings, c.count, PLACE, VIEWPORT);
        EXPECT_EQ(grid.CellCounts(), c.cells) << c.what;
        // A grid without cells must also report nothing visible, instead of dividing by its zero
        // size.
        EXPECT_EQ(grid.VisibleElements(grid.StartPosition()).empty(), c.cells.x == 0) << c.what;
    }
}

TEST(PlaceGrid, StartsInItsAlignedCornerAndScrollsAwayFromIt) {
    // Positions are place centres. The left padding is 0.1 * 250 = 25, so the first centre is at
    // 25 + 50 = 75. The top padding is half a place, 50, so from the top it is at 250 - 50 - 50 =
    // 150.
    const struct {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        Vec2 firstOnScreen;
        Vec2 lastOnScreen;
    } cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Bottom, {75, 50}, {200, 200}},
        {HorizontalAlignment::Right, VerticalAlignment::Top, {200, 150}, {50, 50}},
    };
    const PaddingData padding{.leftFractionPadding = 0.1f, .usePlaceSizeForTop = true, .topFractionPadding = 0.5f};
    for (const auto& c : cases) {
        const PlaceGrid grid({.paveType = PaveType::Both,
                              .horizontalAlignment = c.horizontal,
                              .verticalAlignment = c.vertical,
                              .contentPaddingData = padding},
                             100, PLACE, VIEWPORT);
        const Vec2 start = grid.StartPosition();
        EXPECT_EQ(start + grid.PlacePosition(0), c.firstOnScreen);
        // A hundred elements make ten columns, so the next row begins at index 10.
        EXPECT_THAT(grid.VisibleElements(start), ElementsAre(0, 1, 2, 10, 11, 12, 20, 21, 22));
        EXPECT_EQ(grid.PositionShowing(11, {}, start), start) << "it is in view already";

        // Scrolls only until the last place is fully in view, its centre half a place from the far
        // edge: 250 - 50 = 200.
        const Vec2 end = grid.PositionShowing(99, {}, start);
        EXPECT_EQ(end + grid.PlacePosition(99), c.lastOnScreen);
        EXPECT_THAT(grid.VisibleElements(end), ElementsAre(77, 78, 79, 87, 88, 89, 97, 98, 99));
    }
}

TEST(PlaceGrid, CentresAsFarAsItsStartAllows) {
    const PlaceGrid grid({.verticalAlignment = VerticalAlignment::Bottom}, 20, PLACE, VIEWPORT);
    // Centring the first place would pull the content past its start, so the result stops at 0.
    EXPECT_EQ(grid.PositionShowing(0, PaddingData::ViewportCenter(), {0, -900}), Vec2(0));
    // Place 10 covers 1000 to 1100, and its near edge is brought to the middle of the viewport:
    // 125 - 1000 = -875.
    EXPECT_EQ(grid.PositionShowing(10, PaddingData::ViewportCenter(), {0, 0}), Vec2(0, -875));
}

TEST(PlaceGrid, PlacesWanderInTheirCellsWithoutTheSharedGenerator) {
    PlaceGridSettings settings{
        .randomSeed = 1000, .randomOffsetFraction = {1, 0}, .elementSizeData = {.useViewportWidth = true}};
    // A copy taken before any grid exists. If a grid drew from the shared generator, the last
    // check would find the two out of step.
    Random expected = Random::Shared();
    const auto distinctOffsets = [&] {
        const PlaceGrid grid(settings, 10, PLACE, VIEWPORT);
        std::set<float> offsets;
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(grid.PlacePosition(i), grid.PlacePosition(i));
            // A cell as wide as the viewport leaves a place 250 - 100 = 150 to move in, 75 to
            // either side of the centre at 125.
            EXPECT_NEAR(grid.PlacePosition(i).x, 125, 75);
            offsets.insert(grid.PlacePosition(i).x);
        }
        return offsets.size();
    };
    EXPECT_EQ(distinctOffsets(), 10);
    // The lambda holds the settings by reference, so the next call uses this seed, which leaves
    // only two different offsets.
    settings.randomSeed = 1;
    EXPECT_EQ(distinctOffsets(), 2);
    EXPECT_EQ(Random::Shared().NextBits(), expected.NextBits());
}

class PlacePanel : public testing::Test {
protected:
    ReservedPlacePanel& Load() {
        // Registered here and not in a constructor body, because the panel member is loaded before
        // such a body would run.
        RegisterReservedPlaceTypes();
        return *ui.Load(R"({"Rect": {}, "Canvas": {}, "children": {"List": {
            "Rect": {"size": 250}, "ScrollRect": {"inertia": false},
            "ReservedPlacePanel": {"scrollRect": "#.", "placeTemplate": "#Place"},
            "children": {"Content": {"children": {"Place": {"Rect": {"size": 100}, "ReservedPlace": {}}}}}}}})")
                    .GetComponentInChildren<ReservedPlacePanel>();
    }

    // Collects the indices of the places found under the panel, and checks on the way that each
    // stands where the panel computes it.
    [[nodiscard]] std::set<int> Shown() const {
        std::set<int> shown;
        for (const ReservedPlace* place : panel.GetComponentsInChildren<ReservedPlace>()) {
            EXPECT_EQ(place->GetRectTransform().AnchoredPosition(), panel.GetPlacePosition(place->elementIndex));
            shown.insert(place->elementIndex);
        }
        return shown;
    }

    EngineHarness engine;
    UIDriver ui{engine};
    ReservedPlacePanel& panel = Load();
};

TEST_F(PlacePanel, ReusesAndLinksItsPlacesWhileItScrolls) {
    panel.Show(50);
    engine.Step();
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));

    ui.Drag("List", {0, 1000}, 40);
    // Only these two are required, so the check does not depend on exactly where the drag ends.
    EXPECT_THAT(Shown(), testing::IsSupersetOf({10, 11}));
    EXPECT_EQ(panel.FindPlace(0), nullptr);
    EXPECT_EQ(panel.FindPlace(10)->Next(), panel.FindPlace(11));

    ui.Drag("List", {0, -500}, 20);
    EXPECT_EQ(panel.FindPlace(6)->Previous(), panel.FindPlace(5));
    // The count stays small after scrolling both ways because places that leave the view are used
    // again for new indices.
    EXPECT_LE(panel.scrollRect->GetContent()->ChildCount(), 6) << "five places and their template";
}

TEST_F(PlacePanel, AnotherShowLeavesNoOldPlace) {
    // The counts go down, to zero and up again, so places left from an earlier show would make the
    // set too large. At most three fit the view.
    for (const int count : {50, 2, 0, 3}) {
        panel.Show(count);
        engine.StepFrames(2);
        EXPECT_EQ(std::ssize(Shown()), std::min(count, 3));
    }
}

}  // namespace
