/*
 * Checks that debug shapes are drawn where the physics queries look, and how long requested shapes
 * stay. A recording canvas is put into the service locator, the drawing functions send their line
 * strips to it, and the tests compare the points with CastExt or with worked positions.
 */
#include <gtest/gtest.h>

#include "corvantis/services/ServiceLocator.h"
#include "game/battle/gizmo/GizmoExt.h"
#include "game/battle/gizmo/IGizmoCanvas.h"
#include "game/battle/physics/CastExt.h"
#include "support/engine/EngineHarness.h"

using namespace GameLogic;
using namespace GameLogic::GizmoExt;

namespace {

struct Recorder final : IGizmoCanvas {
    std::vector<std::vector<Vec3>> strips;

    void DrawLineStrip(std::span<const Vec3> points, bool, Color) override {
        // The points are copied, because a span does not own them and they are read after the
        // call.
        strips.emplace_back(points.begin(), points.end());
    }
};

Recorder& Record() {
    return static_cast<Recorder&>(Corvantis::ServiceLocator<IGizmoCanvas>::Create<Recorder>());
}

}  // namespace

TEST(Gizmos, LieWhereTheQueriesLook) {
    const Recorder& recorder = Record();
    const Vec2 position(3, 4);
    DrawSector_TopDown(position, 2, 5, 1.1f, ORANGE);
    DrawCutSector_TopDown(position, 2, 1, 5, 0.2f, ORANGE);
    EXPECT_EQ(recorder.strips[0].size(), 12u);
    EXPECT_EQ(recorder.strips[1].size(), 6u);
    for (const auto& strip : recorder.strips) {
        for (const Vec3 point : strip)
            EXPECT_TRUE(CastExt::SectorVSCircle(position, 2, 5, 1.1f, {point.x, point.z}, 0.001f));
    }

    DrawBox_TopDown(position, 0, {2, 6}, ORANGE);
    // At rotation 0 the length 6 lies along x and the width 2 along z, so the first corner is (3 +
    // 3, 4 + 1).
    EXPECT_LT(glm::distance(recorder.strips[2][0], {6, HEIGHT, 5}), 1e-5f);

    // A narrow sector is drawn by its ends and middle, starting from its origin; a narrow ring from its outer left end.
    DrawSector_TopDown(position, 0, 2, 0.2f, ORANGE);
    ASSERT_EQ(recorder.strips[3].size(), 4u);
    EXPECT_LT(glm::distance(recorder.strips[3][0], {3, HEIGHT, 4}), 1e-5f);
    EXPECT_LT(glm::distance(recorder.strips[3][1], {3 + 2 * std::cos(0.1f), HEIGHT, 4 + 2 * std::sin(0.1f)}), 1e-5f);
    EXPECT_LT(glm::distance(recorder.strips[1][0], {3 + 5 * std::cos(2.1f), HEIGHT, 4 + 5 * std::sin(2.1f)}), 1e-5f);
}

TEST(Gizmos, RequestsAgeAndAreKeptOnlyForACanvas) {
    EngineHarness engine;
    RequestDrawCircleOnce_TopDown({}, 1, ORANGE);
    const Recorder& recorder = Record();
    RequestDrawBox_TopDown({}, 0, {1, 1}, ORANGE, 2);
    RequestDrawLine_TopDown({}, {1, 1}, ORANGE);
    engine.StepFrames(6);

    std::vector<size_t> pointCounts;
    for (const auto& strip : recorder.strips) pointCounts.push_back(strip.size());
    // The circle was requested before there was a canvas and never shows. The line has 2 points
    // and is drawn in two frames; the box has 4 and, kept longer by its last argument, is drawn in
    // three.
    EXPECT_THAT(pointCounts, testing::ElementsAre(2, 4, 2, 4, 4));
}
