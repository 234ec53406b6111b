/*
 * Spawns particle systems, shapes and trails from JSON nodes, runs them for exact times and checks
 * particle counts or pixels. Spawn() sends each node through the content system as a template, so
 * loading is tested along the way. Picture() photographs the ground from above, and At() turns a
 * ground position into a pixel of that photograph. Whatever is still alive appears in the next
 * picture, so tests that take several remove or clear things in between. The last test draws a
 * whole scene from a slanted camera.
 */
#include <limits>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/ParticleSystemRenderer.h"
#include "engine/render/effects/RegisterTypes.h"
#include "engine/render/effects/ShapeRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/scene/Camera.h"
#include "support/core/LogCapture.h"
#include "support/engine/EngineHarness.h"
#include "support/render/OffscreenDisplay.h"

using namespace Engine;

namespace {

class Effects : public testing::Test {
protected:
    Effects() { RegisterEffectsTypes(); }

    // Gives each node a key of its own, so that a later node does not overwrite an earlier one. T
    // may sit on a child, as the camera of the large scene does.
    template <class T>
    T& Spawn(std::string_view node) {
        const std::string key = fmt::format("test/Node{}", _spawned++);
        engine.WriteContent(key + ".template.json", node);
        return *Instantiate(Content::Load<Template>(key).Root()).template GetComponentInChildren<T>();
    }

    /// The ground from above, ten pixels to the unit.
    Bitmap Picture() {
        OffscreenDisplay display({100, 100});
        auto& camera =
            Spawn<Camera>(R"({"position": [0, 9, 0], "rotation": [90, 0, 0], "Camera": {"orthographic": true}})");
        display.Draw();
        // The camera must go before the next call, which adds its own; the finished picture stays
        // in the display until it is read.
        DestroyImmediate(camera);
        return display.ReadPixels();
    }

    // The second coordinate is world z, which points up in the picture. The origin falls on pixel
    // (50, 50) and (3.5, 0) on (85, 50), so only points less than 5 units from the middle on
    // either axis can be asked for.
    static Color32 At(const Bitmap& picture, Vec2 ground) { return picture.Pixel(IVec2(ground * 10.f + 50.f)); }

    EngineHarness engine;

private:
    int _spawned = 0;
};

TEST_F(Effects, ParticlesFollowTheirCycleAndOutliveIt) {
    auto& system = Spawn<ParticleSystem>(
        R"({"ParticleSystem": {"looping": true, "startDelay": 0.5, "burst": 10, "rate": 4, "startLifetime": 5}})");
    const auto countAfter = [&](float seconds) {
        engine.Run(seconds, 0.125f);
        return system.ParticleCount();
    };
    EXPECT_EQ(countAfter(0.375f), 0);
    // One second in all, half of it delay: the burst of 10 and 0.5 s at rate 4 make 12.
    EXPECT_EQ(countAfter(0.625f), 12);
    // At 1.5 s after the delay the second cycle has brought another burst: 2 * 10 + 1.5 * 4 = 26.
    EXPECT_EQ(countAfter(1), 26);
    // The running cycle still finishes: its last half second adds 2, and no third burst follows.
    // Particles live on for their 5 s after that, so the count reaches 0 only later.
    system.looping = false;
    EXPECT_EQ(countAfter(2), 28);
    EXPECT_EQ(countAfter(4), 0);

    // The burst of 10 is cut off at the limit. Switching the object off then removes the particles
    // at once instead of letting them age.
    system.maxParticles = 3;
    system.Play();
    EXPECT_EQ(countAfter(1), 3);
    system.GetSceneObject().SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(Effects, AnEmittedParticleIsTheLastAndKeepsItsDataWhileOthersDie) {
    auto& system = Spawn<ParticleSystem>(
        R"({"position": [9, 9, 9], "ParticleSystem": {"worldSpace": true, "maxParticles": 2, "shape": {"radius": 1, "edge": true}}})");
    std::vector<Vec4> data;
    for (const float mark : {1.f, 2.f, 3.f}) {
        // The third call comes while two particles already fill maxParticles, and must still
        // produce one. Were it refused, back() would be the second particle and the mark 3 would
        // land on the wrong one.
        system.Emit({.position = Vec3(mark, 0, 0), .applyShapeToPosition = true});
        system.GetCustomParticleData(data, ParticleCustomData::Custom2);
        data.back().x = mark;
        system.SetCustomParticleData(data, ParticleCustomData::Custom2);
        engine.Step(0.25f);
    }
    // The first two particles die here, so the third moves to the front of the list; its custom
    // data has to move with it.
    engine.Run(0.5f, 0.25f);
    ASSERT_EQ(system.ParticleCount(), 1);
    EXPECT_EQ(system.Particles()[0].customData[1].x, 3);
    // The shape adds a point on its edge, one unit away from the given position. In world space
    // the system's own place at (9, 9, 9) must not be added as well.
    EXPECT_NEAR(glm::distance(system.Particles()[0].position, {3, 0, 0}), 1, 1e-5);
}

TEST_F(Effects, SixPackedDigitsReachTheShaderExactly) {
    // On the sheet's ten by ten cells: red at column 9, row 8, and blue at column 9, row 9.
    engine.WriteContent("test/Sheet.svg",
                        R"(<svg viewBox="0 0 100 100"><rect x="90" width="10" height="10" fill="#00f"/>
        <rect x="90" y="10" width="10" height="10" fill="#f00"/></svg>)");
    // Read in pairs, 999998 names the cells 99, 99 and 98: blue, blue, red. A float holds whole
    // numbers exactly up to 16777216, so all six digits survive; losing the last one would pick
    // another cell.
    auto& system = Spawn<ParticleSystem>(R"({
        "ParticleSystem": {"custom1": [999998, 0, 0, 0], "custom2": [0, 0, 0, 999903]},
        "ParticleSystemRenderer": {"vertexStreams": ["Custom1", "Custom2"],
                                   "material": {"shader": "ParticleText", "texture": "test/Sheet"}}})");
    // A width of 9 gives each of the three characters 3 units, so the second is centred on the
    // origin and the third on x = 3.
    system.Emit({.startSize = Vec3(9, 3, 3)});
    const Bitmap picture = Picture();
    EXPECT_PRED2(IsNear, At(picture, {0, 0}), (Color{0, 0, 1, 1}));
    EXPECT_PRED2(IsNear, At(picture, {3, 0}), (Color{1, 0, 0, 1}));
}

TEST_F(Effects, ShapesCoverWhatTheirNumbersSay) {
    // A quarter turn from the x axis to the z axis. (3.2, 3.2) is within the angle but about 4.5
    // from the centre, beyond the radius.
    const auto sector = R"({"Disc": {"radius": 4, "startAngle": 0, "endAngle": 1.5708}})";
    // The scale applies to both numbers, and the thickness is taken inwards from the radius: the
    // ring covers 3 to 4 units.
    const auto ring = R"({"scale": 2, "Disc": {"radius": 2, "thickness": 0.5}})";
    // The corner radius is half the width, so both ends are half circles. (1.8, 3.8) is inside the
    // plain rectangle but about 2.5 from the arc's centre at (0, 2).
    const auto box = R"({"RoundedRectangle": {"width": 4, "height": 8, "cornerRadius": 2}})";
    const struct {
        const char* node;
        std::vector<Vec2> inside, outside;
    } cases[] = {
        {sector, {{0.5f, 3.5f}, {3.5f, 0.5f}}, {{-0.5f, 3}, {3, -0.5f}, {3.2f, 3.2f}}},
        {ring, {{0, -3.5f}, {-3.5f, 0}}, {{0, 2.5f}, {4.4f, 0}}},
        {box, {{0, 0}, {1.8f, 0}, {0, -3.7f}}, {{2.3f, 0}, {1.8f, 3.8f}}},
    };
    for (const auto& c : cases) {
        auto& shape = Spawn<ShapeRenderer>(c.node);
        const Bitmap picture = Picture();
        for (const Vec2 point : c.inside) EXPECT_PRED2(IsNear, At(picture, point), Color::White()) << c.node;
        for (const Vec2 point : c.outside) EXPECT_PRED2(IsNear, At(picture, point), Color::Black()) << c.node;
        DestroyImmediate(shape);
    }
    // Content holds only finite numbers, but code may still set others.
    auto& broken = Spawn<Disc>(R"({"Disc": {}})");
    // Not-a-number fails every ordered comparison, so it slips through a check such as "radius <=
    // 0"; the shape must vanish and not flood the picture.
    broken.radius = broken.endAngle = std::numeric_limits<float>::quiet_NaN();
    EXPECT_PRED2(IsNear, At(Picture(), {0, 0}), Color::Black());
}

TEST_F(Effects, ATrailCoversTheRecentWayUntilItIsCleared) {
    auto& trail =
        Spawn<TrailRenderer>(R"({"TrailRenderer": {"time": 1, "width": 1, "widthCurve": 1, "gradient": "#FFFFFF"}})");
    // One unit per 0.25 s means that a trail of 1 s is 4 units long: after the last step at x = 4
    // it reaches back to 0, so 0.5 is covered and -0.5 is not.
    for (float x = -4; x <= 4; ++x) {
        trail.GetTransform().SetPosition({x, 0, 0});
        engine.Step(0.25f);
    }
    const Bitmap picture = Picture();
    EXPECT_PRED2(IsNear, At(picture, {0.5f, 0.3f}), Color::White());
    EXPECT_PRED2(IsNear, At(picture, {-0.5f, 0}), Color::Black());
    trail.Clear();
    EXPECT_PRED2(IsNear, At(Picture(), {3.5f, 0}), Color::Black());
}

TEST_F(Effects, EveryKindOfRendererLoadsAndDraws) {
    engine.WriteContent("test/Grass.svg", R"(<svg viewBox="0 0 64 64"><rect width="64" height="64" fill="#8fd16a"/>
        <path d="M0 0h32v64h32v-32h-64z" fill="#86c862"/></svg>)");
    engine.WriteContent("test/Star.svg",
                        R"(<svg viewBox="0 0 64 64"><path d="M32 4l8 20h21l-17 14 7 21-19-13-19 13 7-21-17-14h21z"
        fill="#ffd23f" stroke="#8a5a00" stroke-width="3"/></svg>)");
    engine.WriteContent("test/Digits.json",
                        R"({"$type": "GlyphSheet", "symbols": "0123456789", "cellSize": [36, 52]})");
    Spawn<Camera>(R"({"children": {
        "Eye": {"position": [0, 13, -10], "rotation": [52, 0, 0], "Camera": {"fieldOfView": 50}},
        "Ground": {"scale": 40, "MeshRenderer": {"mesh": "Plane",
                   "material": {"shader": "Unlit", "queue": "Background", "depthWrite": false, "texture": "test/Grass", "textureScale": 10}}},
        "Box": {"position": [-3, 0.5, 4], "rotation": [0, 30, 0], "MeshRenderer": {"color": "#F25F5C"}},
        "Ball": {"position": [-1.5, 0.5, 4], "MeshRenderer": {"mesh": "Sphere", "color": "#FFE066"}},
        "Pill": {"position": [0, 1, 4], "MeshRenderer": {"mesh": "Capsule", "color": "#4D9DE0"}},
        "Can": {"position": [1.5, 0.5, 4], "MeshRenderer": {"mesh": "Cylinder"}},
        "Hat": {"position": [3, 0.5, 4], "MeshRenderer": {"mesh": "Cone", "color": "#9B5DE5"}},
        "Sector": {"position": [-2, 0, 0], "Disc": {"radius": 2.5, "startAngle": -0.6, "endAngle": 0.6, "color": "#FF3030C0", "innerTint": "#FFFFFF20"}},
        "Zone": {"position": [2, 0, 1], "RoundedRectangle": {"width": 2, "height": 3, "cornerRadius": 0.5, "thickness": 0.1}},
        "Star": {"position": [2, 0.5, 1], "SpriteRenderer": {"sprite": "test/Star"}},
        "Sparks": {"position": [-1.5, 0.5, -2], "ParticleSystem": {"burst": 20, "startSpeed": [2, 4], "startSize": [0.2, 0.4], "startColor": "#FFF3B0"}},
        "Shards": {"position": [1.5, 0.5, -2], "ParticleSystem": {"burst": 12, "startSpeed": 4, "startSize": 0.4, "startRotation": [0, 360], "shape": {"kind": "Hemisphere"}},
                   "ParticleSystemRenderer": {"mesh": "Sphere", "color": "#F25F5C", "material": {"shader": "Lit", "blend": "Opaque"}}},
        "Damage": {"position": [0, 3, 4], "ParticleSystem": {"burst": 1, "custom1": [790000, 0, 0, 0], "custom2": [0, 0, 0, 1]},
                   "ParticleSystemRenderer": {"vertexStreams": ["Custom1", "Custom2"], "material": {"shader": "ParticleText", "texture": "test/Digits"}}},
        "Caption": {"position": [0, 0.5, -4.5], "WorldText": {"text": "Level 12", "fontSize": 0.7, "color": "#FFE066"}}}})");
    const LogCapture log;
    // Particles exist only after time has passed, so the bursts need this run before the picture.
    engine.Run(0.25f);

    OffscreenDisplay display({540, 960});
    // The scene holds thirteen renderers, so twelve draws means that they do not each get their
    // own.
    EXPECT_EQ(display.Draw(), 12);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    display.SaveScreenshot("render-3d");
}

}  // namespace
