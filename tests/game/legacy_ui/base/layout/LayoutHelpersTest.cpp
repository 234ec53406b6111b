/*
 * Checks the layout helpers by loading JSON trees whose sizes make the expected numbers easy to
 * work out by hand. A test changes a size, a field, the camera or the screen, and then reads the
 * resulting rectangles. Some helpers react at once to a change, while others are given an engine
 * step first, so the place of each step matters.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/scene/Camera.h"
#include "game/legacy_ui/base/layout/CanvasHelper.h"
#include "game/legacy_ui/base/layout/CircleLayout.h"
#include "game/legacy_ui/base/layout/GridLayoutHelper.h"
#include "game/legacy_ui/base/layout/ParentFitterHelper.h"
#include "game/legacy_ui/base/layout/RegisterTypes.h"
#include "game/legacy_ui/base/layout/RelativeRectSizeHelper.h"
#include "game/legacy_ui/base/layout/SlicedImageHelper.h"
#include "generic/events/EngineEventHandler.h"
#include "infrastructure/cameras/CanvasCamera.h"
#include "support/ui/UIDriver.h"

using namespace Engine;
using namespace Generic;

namespace {

// Circle positions come from angles and carry rounding errors, so they are compared by distance
// instead of exact equality.
bool Near(Vec2 a, Vec2 b) {
    return glm::distance(a, b) < 1e-3f;
}

class LayoutHelpers : public testing::Test {
protected:
    LayoutHelpers() { RegisterLayoutHelperTypes(); }

    RectTransform& Load(std::string_view json) { return RectTransform::Of(ui.Load(json)); }
    // The index counts inactive children too, so in the circle test B is child 2, after A and Off.
    static RectTransform& Child(const Transform& parent, int index = 0) {
        return RectTransform::Of(parent.GetChild(index).GetSceneObject());
    }

    EngineHarness engine;
    UIDriver ui{engine};
};

TEST_F(LayoutHelpers, CircleSpreadsItsActiveChildren) {
    // Off takes no slot, so four children stand 90 degrees apart from the right-hand edge, and B,
    // the second, lands at the top. The height of 100 times the ratio 3 gives a width of 300, so B
    // measures 0.1 * 300 by 0.2 * 100.
    RectTransform& rect = Load(R"({"Rect": {"size": [200, 100]}, "CircleLayout": {"firstToLastOrder": true,
        "anchorSize": true, "anchorRoot": "#", "anchoredContentSize": [0.1, 0.2],
        "rootAspectRatio": "HeightControlsWidth", "rootRatio": 3}, "children": {
        "A": {}, "Off": {"active": false}, "B": {"CircleLayoutElement": {"rotateTowardCircleCenter": true}}, "C": {}, "D": {}}})");
    auto& circle = *rect.GetComponent<CircleLayout>();
    const RectTransform& b = Child(rect, 2);
    EXPECT_PRED2(Near, b.AnchorMin(), Vec2(0.5f, 1));
    EXPECT_PRED2(Near, b.Size(), Vec2(30, 20));
    EXPECT_NEAR(b.LocalEulerAngles().z, 90, 0.01f);

    // The fields are written directly, so the circle is marked dirty and given a frame before B is
    // read.
    const auto placeOfB = [&] {
        circle.SetDirty();
        engine.Step();
        return b.AnchorMin();
    };
    circle.clockwise = true;
    EXPECT_PRED2(Near, placeOfB(), Vec2(0.5f, 0));
    // In reverse order B is third, 180 degrees from the start, which is the left edge.
    circle.firstToLastOrder = false;
    EXPECT_PRED2(Near, placeOfB(), Vec2(0, 0.5f));
    // An even count may start from its own angle: pi plus B's 180 degrees is a full turn, back at
    // the right edge.
    circle.overrideForEven = true;
    circle.evenInitialRad = glm::pi<float>();
    EXPECT_PRED2(Near, placeOfB(), Vec2(1, 0.5f));

    DestroyImmediate(Child(rect, 4).GetSceneObject());
    engine.Step();
    // Child 3 is C, now first in the reversed order. It sits at the default start on the right
    // because the even override no longer applies.
    EXPECT_PRED2(Near, Child(rect, 3).AnchorMin(), Vec2(1, 0.5f)) << "three are left, and that is odd";
}

TEST_F(LayoutHelpers, GridAndSlicesFollowTheRootUnlessItHasNoWidth) {
    RectTransform& rect = Load(R"({"Rect": {"size": [200, 100]}, "Grid": {}, "Image": {},
        "GridLayoutHelper": {"grid": "#", "root": "#", "anchoredCellSize": 0.25, "anchoredSpacing": 0.125,
            "anchoredPaddingLeftRight": [0.019, 0.05], "anchoredPaddingBottomTop": [0.25, 0.5]},
        "SlicedImageHelper": {"root": "#", "target": "#", "targetSize": 100, "targetSizePixelsPerUnitMultiplier": 3}})");
    const auto& grid = *rect.GetComponent<GridLayoutGroup>();
    engine.Step();
    // A root without width must leave the earlier results alone, so the values below still come
    // from 200 by 100.
    rect.SetSize({0, 100});
    EXPECT_EQ(grid.CellSize(), Vec2(50, 25));
    EXPECT_EQ(grid.Spacing(), Vec2(25, 12.5f));
    // Paddings are whole numbers with the fraction dropped: 0.019 * 200 = 3.8 becomes 3.
    EXPECT_EQ(grid.Padding(), (RectOffset{.left = 3, .top = 50, .right = 10, .bottom = 25}));
    // The multiplier shrinks as the root grows: 3 * 100 / 200 = 1.5, and at a width of 400 it is
    // 0.75.
    EXPECT_EQ(rect.GetComponent<Image>()->PixelsPerUnitMultiplier(), 1.5f);

    rect.SetSize({400, 100});
    EXPECT_EQ(grid.CellSize(), Vec2(100, 25));
    EXPECT_EQ(rect.GetComponent<Image>()->PixelsPerUnitMultiplier(), 0.75f);
}

TEST_F(LayoutHelpers, FitterKeepsProportions) {
    // The margins leave 100 by 50 inside the 200 square, a ratio of 2 to 1. Fitting inside gives
    // 200 by 100, and covering the parent gives 400 by 200.
    RectTransform& fitted = Child(Load(R"({"Rect": {"size": 200}, "children": {
        "Fitted": {"Rect": {"margin": [50, 75]}, "ParentFitterHelper": {"fitMode": "FitInParent"}}}})"));
    auto& fitter = *fitted.GetComponent<ParentFitterHelper>();
    EXPECT_EQ(fitted.Size(), Vec2(200, 100));
    fitter.SetFitMode(ParentFitterHelper::FitModeType::EnvelopeParent);
    EXPECT_EQ(fitted.Size(), Vec2(400, 200));

    // With no parent to fit into, the helper disables itself, while the one above stays enabled.
    const RectTransform& orphan = Load(R"({"Rect": {}, "ParentFitterHelper": {"fitMode": "FitInParent"}})");
    engine.Step();
    EXPECT_TRUE(fitter.Enabled());
    EXPECT_FALSE(orphan.GetComponent<ParentFitterHelper>()->Enabled());
}

TEST_F(LayoutHelpers, RelativeSizeWaitsForItsRootToHaveOne) {
    RectTransform& root = Load(R"({"Rect": {"size": 0}, "children": {"Sized": {"Rect": {"size": 7},
        "RelativeRectSizeHelper": {"relativeRoot": "#", "handleWidth": true, "widthByHeight": true, "widthCoefficient": 0.5}}}})");
    const RectTransform& sized = Child(root);
    engine.StepFrames(2);
    EXPECT_EQ(sized.Size(), Vec2(7));

    // The width comes from the root's height, 0.5 * 100 = 50, and the height of 7 is not handled,
    // so it stays.
    root.SetSize({200, 100});
    engine.Step();
    EXPECT_EQ(sized.Size(), Vec2(50, 7));

    // The same 50 is now written to the horizontal scale, without waiting for a frame.
    sized.GetComponent<RelativeRectSizeHelper>()->SetHandleScale(true);
    EXPECT_EQ(sized.LocalScale(), Vec3(50, 1, 1));
}

TEST_F(LayoutHelpers, ScreenAreasFollowTheCameraAndTheResolution) {
    EngineEventHandler::Initialize();
    const RectTransform& canvas = Load(R"({"Rect": {}, "Canvas": {"mode": "Pixels"}, "CanvasHelper": {}, "children": {
        "Box": {"Rect": {"anchor": "BottomLeft", "size": 10, "margin": [30, 40]}, "children": {
            "Safe": {"FullSafeAreaHelper": {}}, "Top": {"FullScreenAreaHelper": {"onlyTop": true}}}}}})");
    const RectTransform& safe = Child(Child(canvas), 0);
    const RectTransform& top = Child(Child(canvas), 1);
    engine.Step();
    // Without a canvas camera the area keeps the size of its box.
    EXPECT_EQ(safe.Size(), Vec2(10));

    SceneObject& camera = SceneObject::Create();
    camera.AddComponent<Camera>();
    camera.AddComponent<Infrastructure::CanvasCamera>();
    // Adding the camera is enough to stretch the area over the whole screen, beyond its small
    // parent and before another step.
    EXPECT_EQ(safe.ScreenRect(), (Rect{0, 0, 540, 960}));
    EXPECT_EQ(Corvantis::ServiceLocator<CanvasHelper>::Require().GetCanvas().WorldCamera().Get(),
              camera.GetComponent<Camera>());

    Screen::ReportSize({800, 600});
    engine.Step();
    EXPECT_EQ(safe.ScreenRect(), (Rect{0, 0, 800, 600}));
    // With onlyTop the lower edge stays at the box's bottom margin of 40, leaving 600 - 40 = 560
    // in height.
    EXPECT_EQ(top.ScreenRect(), (Rect{0, 40, 800, 560}));
}

}  // namespace
