/*
 * Checks where rects, layout groups and canvases put their nodes, mostly by writing the children's
 * places as a string and comparing it with the expected one. The boxes start at 200 by 100, which
 * keeps the sums easy to follow. Groups are laid out either by stepping the engine or, for an
 * inactive box, by forcing a rebuild; plain rects need neither and are read straight after
 * loading.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/LayoutElement.h"
#include "support/ui/UIDriver.h"

using namespace Engine;

namespace {

class Layout : public testing::Test {
protected:
    /// A node of 200 × 100 with these members.
    RectTransform& LoadBox(const std::string& members) {
        return RectTransform::Of(ui.Load(R"({"Rect": {"size": [200, 100]}, )" + members + "}"));
    }

    /// "left,top widthxheight" of each active child, from the top left corner.
    static std::string Places(const RectTransform& parent) {
        // Screen y grows upwards, so the distance from the top is the parent's upper edge less the
        // child's. The g format prints a whole number without decimals.
        std::string places;
        for (const RectTransform* child : parent.ActiveChildren()) {
            const Rect rect = child->ScreenRect();
            const Rect room = parent.ScreenRect();
            places += fmt::format("{}{:g},{:g} {:g}x{:g}", places.empty() ? "" : "; ", rect.x - room.x,
                                  room.Max().y - rect.Max().y, rect.width, rect.height);
        }
        return places;
    }

    static RectTransform& Child(const RectTransform& parent, std::string_view path) {
        return RectTransform::Of(Require(parent.Find(path)).GetSceneObject());
    }

    EngineHarness engine;
    UIDriver ui{engine};
};

}  // namespace

TEST_F(Layout, RectsLieWhereTheirDescriptionsSay) {
    // Margins go left, top, right, bottom: [1, 2, 3, 4] leaves 200 - 1 - 3 = 196 by 100 - 2 - 4 =
    // 94. A size without an anchor is centred and its offset counts upwards: (200 - 40) / 2 + 5 =
    // 85 from the left, (100 - 20) / 2 - 10 = 30 from the top. A pivot of 0.5 puts the square's
    // middle on the corner, half of it outside.
    const struct {
        const char* rect;
        const char* place;
    } cases[] = {
        {R"({})", "0,0 200x100"},
        {R"({"margin": [1, 2, 3, 4]})", "1,2 196x94"},
        {R"({"size": [40, 20], "offset": [5, 10]})", "85,30 40x20"},
        {R"({"anchor": "Top", "height": 30, "margin": [10, 5]})", "10,5 180x30"},
        {R"({"anchor": "BottomRight", "size": 20, "margin": 4})", "176,76 20x20"},
        {R"({"anchor": "TopRight", "size": 20, "pivot": 0.5})", "190,-10 20x20"},
        {R"({"anchorMin": [0.5, 0], "anchorMax": [1, 0.5], "anchor": "Left", "width": 10})", "100,50 10x50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Places(LoadBox(fmt::format(R"("children": {{"A": {{"Rect": {}}}}})", c.rect))), c.place) << c.rect;
    }
}

TEST_F(Layout, AnOverrideAddsToTheRectThatItIncludes) {
    // A null width removes the included one, so the button stretches to 200 but keeps its height
    // of 64. The slider stays centred at (200 - 10) / 2 = 95.
    const auto& box = LoadBox(R"("children": {
        "A": {"include": "ui/controls/Button", "Rect": {"anchor": "TopLeft", "width": null}},
        "B": {"include": "ui/controls/Slider", "Rect": {"size": 10}}})");
    EXPECT_EQ(Places(box), "0,0 200x64; 95,45 10x10");
}

TEST_F(Layout, OffsetsAndLocalPositionAreViewsOfOneState) {
    RectTransform& box = LoadBox(R"("active": false, "children": {"A": {"Rect": {"anchor": "TopLeft", "size": 20}}})");
    RectTransform& child = Child(box, "A");

    // Local position counts from the parent's centre, anchored position from its top left corner,
    // so the centre reads as 100, -50.
    child.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(child.AnchoredPosition(), Vec2(100, -50));
    // The pivot point stays at the centre while the rect moves about it: with the pivot at its
    // lower right corner, the square spans 80 to 100 across.
    child.SetPivot({1, 0});
    EXPECT_EQ(Places(box), "80,30 20x20");
    child.SetOffsetMin({70, -60});
    EXPECT_EQ(Places(box), "70,30 30x30");
    // The offsets are kept while the right anchor moves. The right offset is 100, so in a box 300
    // wide the child runs from 70 to 400, which is 330.
    child.SetAnchorMax({1, 1});
    box.SetSize({300, 100});
    EXPECT_EQ(Places(box), "70,30 330x30") << "follows its parent at once, though inactive";
}

TEST_F(Layout, GroupsPlaceTheirChildrenWhetherOrNotTheyAreShown) {
    // With weights, 200 less padding 20, gaps 10 and A's 20 leaves 150, shared 1 to 2 as 50 and
    // 100. Between minimum and preferred, the children need 100, want 300 and get 200, which is
    // half way: 150 for A and 50 for B.
    const struct {
        const char* what;
        const char* group;
        const char* children;
        // In the first grid 80 + 10 + 80 = 170 fits into 200 and a third column would not; the
        // spare 30 is split, so the cells start at 15.
        const char* places;
    } cases[] = {
        {"padding, spacing and weights", R"("Row": {"padding": 10, "spacing": 5})",
         R"("A": {"Rect": {"size": 20}}, "B": {"Rect": {"grow": 1}}, "C": {"Rect": {"grow": 2}})",
         "10,40 20x20; 35,10 50x80; 90,10 100x80"},
        {"inactive and ignored children take no room and no gap", R"("Column": {"spacing": 10})",
         R"("A": {"Rect": {"height": 20}}, "B": {"active": false, "Rect": {"height": 20}},
            "C": {"LayoutElement": {"ignoreLayout": true}}, "D": {"Rect": {"height": 20}})",
         "0,0 200x20; 0,0 200x100; 0,30 200x20"},
        {"alignment", R"("Column": {"childAlignment": "BottomRight"})", R"("A": {"Rect": {"size": 20}})",
         "180,80 20x20"},
        {"minimums hold on overflow", R"("Column": {"childAlignment": "Center"})",
         R"("A": {"LayoutElement": {"minHeight": 80, "preferredHeight": 90}}, "B": {"LayoutElement": {"minHeight": 70}})",
         "0,0 200x80; 0,80 200x70"},
        {"between minimum and preferred", R"("Row": {})",
         R"("A": {"LayoutElement": {"minWidth": 100, "preferredWidth": 200}}, "B": {"LayoutElement": {"preferredWidth": 100}})",
         "0,0 150x100; 150,0 50x100"},
        {"expanded but not controlled",
         R"("Row": {"childControlWidth": false, "childForceExpandWidth": true, "childAlignment": "Center"})",
         R"("A": {"Rect": {"width": 20}}, "B": {"Rect": {"width": 40}})", "35,0 20x100; 125,0 40x100"},
        {"a nested group asks for its content", R"("Column": {})",
         R"("A": {"Row": {"padding": 5}, "children": {"X": {"Rect": {"size": 30}}}}, "B": {"Rect": {"grow": 1}})",
         "0,0 200x40; 0,40 200x60"},
        {"a child that fits itself", R"("Column": {"childControlHeight": false})",
         R"("A": {"ContentSizeFitter": {}, "LayoutElement": {"preferredHeight": 15}}, "B": {"Rect": {"height": 10}})",
         "0,0 200x15; 0,15 200x10"},
        {"a grid takes the columns that fit", R"("Grid": {"cellSize": [80, 30], "spacing": 10})",
         R"("A": {}, "B": {}, "C": {})", "15,0 80x30; 105,0 80x30; 15,40 80x30"},
        {"grid columns share the width", R"("Grid": {"cellSize": [0, 30], "columns": 3, "spacing": 10})",
         R"("A": {}, "B": {})", "0,0 60x30; 70,0 60x30"},
        {"proportions", R"("Graphic": {})",
         R"("A": {"AspectRatioFitter": {}}, "B": {"AspectRatioFitter": {"aspectMode": "EnvelopeParent"}})",
         "50,0 100x100; 0,-50 200x200"},
    };
    for (const auto& c : cases) {
        const std::string members = fmt::format(R"({}, "children": {{{}}})", c.group, c.children);
        RectTransform& hidden = LoadBox(members + R"(, "active": false)");
        // No frame is stepped for the inactive box, so its layout is forced; the active one gets
        // its layout from a frame, and both must agree.
        LayoutRebuilder::ForceRebuildLayoutImmediate(hidden);
        EXPECT_EQ(Places(hidden), c.places) << c.what;

        const RectTransform& shown = LoadBox(members);
        engine.Step();
        EXPECT_EQ(Places(shown), c.places) << c.what;
        EXPECT_EQ(shown.Size(), Vec2(200, 100)) << c.what;
    }
}

TEST_F(Layout, EachChangeIsLaidOutInItsFrameAndAQuietFrameLaysOutNothing) {
    RectTransform& box = LoadBox(R"("Column": {}, "ContentSizeFitter": {}, "children": {
        "A": {"LayoutElement": {"minHeight": 10}}, "B": {"Rect": {"height": 20}},
        "Inner": {"Column": {}, "children": {"Text": {"Label": {"text": "word", "fontSize": 25}}}}})");
    // Gives a change one frame to settle, then requires two more frames to rebuild nothing, so a
    // layout that keeps requesting itself fails here.
    const auto heightAfterFrame = [&] {
        engine.Step();
        const int64_t rebuilds = LayoutRebuilder::RebuildCount();
        engine.StepFrames(2);
        EXPECT_EQ(LayoutRebuilder::RebuildCount(), rebuilds);
        return std::round(box.Size().y);
    };

    // A is 10, B 20 and a line of text about 30. Wrapping to a second line makes 90, and doubling
    // the width brings the text back to one line.
    EXPECT_EQ(heightAfterFrame(), 60);
    Child(box, "Inner/Text").GetComponent<Label>()->SetText("several words wrap");
    EXPECT_EQ(heightAfterFrame(), 90);
    box.SetSize(Axis::Horizontal, 400);
    EXPECT_EQ(heightAfterFrame(), 60);
    Child(box, "A").GetComponent<LayoutElement>()->SetMinHeight(15);
    EXPECT_EQ(heightAfterFrame(), 65);
    Child(box, "B").GetSceneObject().SetActive(false);
    EXPECT_EQ(heightAfterFrame(), 45);
    DestroyImmediate(Child(box, "A").GetSceneObject());
    EXPECT_EQ(heightAfterFrame(), 30);
}

TEST_F(Layout, CanvasesFollowTheScreen) {
    const RectTransform& scaled = RectTransform::Of(ui.Load(R"({"Rect": {}, "Canvas": {}})"));
    const RectTransform& pixels = RectTransform::Of(
        ui.Load(R"({"Rect": {}, "Canvas": {"mode": "Pixels"}, "children": {"Frame": {"DesignFrame": {}}}})"));
    // At 1080 wide the scale is 2, so 2340 pixels make 1170 units. On the wide screen the scale is
    // 480 / 960 = 0.5 and the width stops at 720 units, or 360 pixels, which start at (1000 - 360)
    // / 2 = 320.
    const struct {
        IVec2 screen;
        Vec2 units;
        Rect covered;
    } cases[] = {
        {{540, 960}, {540, 960}, {0, 0, 540, 960}},
        {{1080, 2340}, {540, 1170}, {0, 0, 1080, 2340}},
        {{1000, 480}, {720, 960}, {320, 0, 360, 480}},
    };
    for (const auto& c : cases) {
        Screen::ReportSize(c.screen);
        EXPECT_EQ(pixels.ScreenRect(), Rect::FromMinMax({0, 0}, c.screen));
        // The elements of a braced list must share one type for it to be deduced, hence the cast
        // that adds const to the second pointer.
        for (const RectTransform* rect : {&scaled, static_cast<const RectTransform*>(&Child(pixels, "Frame"))}) {
            EXPECT_EQ(rect->Size(), c.units);
            EXPECT_EQ(rect->ScreenRect(), c.covered);
        }
    }
}
