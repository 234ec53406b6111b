/*
 * Places boxes, lights and cameras in a scene, draws it offscreen and reads back the pixels where
 * the camera projects given world points. A test changes the scene, then draws with Draw() or with
 * an engine step, and only then calls PixelAt(), which reads the last picture. Draw() also returns
 * the number of draws, which shows what was batched or culled. One test plugs a feature with two
 * passes into the pipeline. The camera and mesh tests at the end do their checks on numbers alone
 * and need no display.
 */
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/render/draw2d/Batch2D.h"
#include "engine/render/draw2d/Overlays.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/DebugLines.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/RegisterTypes.h"
#include "engine/render/scene/RenderPipeline.h"
#include "support/core/LogCapture.h"
#include "support/engine/EngineHarness.h"
#include "support/render/OffscreenDisplay.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
// The odd width shows how halving rounds: the half-size texture is 60 wide, not 61.
constexpr IVec2 SIZE{121, 160};

class Rendering : public testing::Test {
protected:
    Rendering() { RegisterRenderSceneTypes(); }

    static Camera& AddCamera(Vec3 position = {0, 0, -10}) {
        auto& camera = SceneObject::Create().AddComponent<Camera>();
        camera.GetTransform().SetPosition(position);
        return camera;
    }

    // Unlit and opaque, so the pixel has exactly the given colour whatever lights there are. Boxes
    // are one unit wide, and their near face is half a unit in front of their position.
    static MeshRenderer& AddBox(Vec3 position, const Color& color, int layer = Layers::DEFAULT) {
        auto& box = SceneObject::Create().AddComponent<MeshRenderer>();
        box.GetTransform().SetPosition(position);
        box.GetSceneObject().SetLayer(layer);
        box.material = {"Unlit", BlendMode::Opaque};
        box.color = color;
        return box;
    }

    // Draws nothing itself, so draw or step first. It projects with the fixture's camera as it is
    // now, even if the picture was taken before the camera changed.
    Color32 PixelAt(Vec3 point) const { return display.ReadPixels().Pixel(IVec2(camera.WorldToScreenPoint(point))); }

    EngineHarness engine;
    OffscreenDisplay display{SIZE};
    Camera& camera = AddCamera();
};

TEST_F(Rendering, ALitMeshLandsWhereTheCameraProjectsIt) {
    auto& light = SceneObject::Create().AddComponent<Light>();
    light.color = Color::White();
    // Without sky and ground light a face turned away from the light is fully black.
    light.skyColor = light.groundColor = Color::Black();
    MeshRenderer& box = AddBox({2, -3, 1}, RED);
    box.material = {};
    // The box now covers x from 1 to 3 and y from -4 to -2, with its near face at z = 0, where the
    // sample points lie. Being right of and below the centre, it would be missed if either axis
    // were flipped.
    box.GetTransform().SetLocalScale(Vec3(2));

    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        engine.Step();
        EXPECT_GT(camera.WorldToViewportPoint({2, 0, 0}).x, 0.5f);
        EXPECT_PRED2(IsNear, PixelAt({2.85f, -3.85f, 0}), RED) << "the face towards the light";
        EXPECT_PRED2(IsNear, PixelAt({3.2f, -3, 0}), Color::Black());
        EXPECT_PRED2(IsNear, PixelAt({2, -4.2f, 0}), Color::Black());
    }

    light.GetTransform().SetEulerAngles({0, 180, 0});
    box.material.SetColor("_ColorDamage", GREEN);
    engine.Step();
    EXPECT_PRED2(IsNear, PixelAt({2, -3, 0}), Color::Black()) << "lit from behind";
    light.GetTransform().SetEulerAngles({});
    // A negative scale on one axis reverses the winding of the triangles. If culling did not allow
    // for that, the near face would disappear.
    box.GetTransform().SetLocalScale({-2, 2, 2});
    engine.Step();
    EXPECT_PRED2(IsNear, PixelAt({2, -3, 0}), GREEN) << "mirrored, and in its damage colour";
}

TEST_F(Rendering, NearHidesFarAndGlassBlendsOverIt) {
    // The glass is added first but has to be drawn after the opaque boxes, or there would be no
    // red to blend with.
    MeshRenderer& glass = AddBox({0, 0, -3}, BLUE.WithAlpha(0.5f));
    glass.mesh = Primitive::Quad;
    glass.material = {"Unlit", BlendMode::Alpha};
    AddBox({0, 0, 0}, RED);
    // The higher sorting order has this box drawn after the red one, yet depth must still hide it.
    AddBox({0, 0, 3}, GREEN).sortingOrder = 1;
    for (const int samples : {1, 4}) {
        display.GetRenderer().SetSamples(samples);
        display.Draw();
        EXPECT_PRED2(IsNear, PixelAt({}), (Color{0.5f, 0, 0.5f, 1})) << samples;
    }
}

TEST_F(Rendering, CopiesOfAMaterialShareADrawUntilOneChangesMoreThanItsColours) {
    engine.WriteContent("test/Glow.json", R"({"$type": "Material", "color": "#00FF00", "values": {"_Emission": 1}})");
    engine.WriteContent("test/Mob.template.json", R"({"MeshRenderer": {"material": "test/Glow"}})");
    const auto& mob = *Content::Load<Template>("test/Mob").GetComponent<MeshRenderer>();
    Instantiate(mob, {.position = Vec3(-2, 0, 0)});
    MeshRenderer& hurt = Instantiate(mob, {.position = Vec3(2, 0, 0)});
    // It is behind the camera at z = -10. A cone cannot share a draw with the boxes, so a count of
    // 1 also proves that it was culled.
    Instantiate(mob, {.position = Vec3(0, 0, -50)}).mesh = Primitive::Cone;  // out of sight

    hurt.material.SetColor("_ColorDamage", RED);
    EXPECT_EQ(display.Draw(), 1);
    EXPECT_PRED2(IsNear, PixelAt({2, 0, 0}), RED);

    // A damage colour can differ within one draw, but this value cannot, so the copy gets its own.
    // The other copy keeps its glow, since each instance has a material of its own.
    hurt.material.SetFloat("_Emission", 0);
    EXPECT_EQ(display.Draw(), 2);
    EXPECT_PRED2(IsNear, PixelAt({-2, 0, 0}), GREEN);
}

/// Draws one layer in white into a half-size texture, and lays that over the picture in blue.
class Highlight final : public RendererFeature {
public:
    struct LayerPass final : RenderPass {
        void Configure(PassContext& context) override {
            RenderTexture& texture = context.GetTemporaryTexture("_Layer", context.CameraSize() / 2);
            size = texture.Size();
            // The target has to be cleared to transparent, or the highlight of an earlier frame
            // could show up in this one.
            context.SetTarget(texture);
            context.Clear({});
        }
        // Every renderer in the layer is drawn with this one material, so its own colour does not
        // matter, only its outline.
        void Execute(PassContext& context) override { context.DrawOpaqueRenderers(LayerMask::Of({"Hit"}), &white); }

        Material white{"Silhouette", BlendMode::Opaque};
        IVec2 size;
    };

    struct CompositePass final : RenderPass {
        void Execute(PassContext& context) override { context.DrawFullScreen(material); }

        Material material{"Composite", BlendMode::Alpha};
    };

    void Create() override {
        composite.material.SetColor(Material::COLOR, BLUE.WithAlpha(0.5f));
        composite.event = RenderPassEvent::AfterRendering;
    }
    // The list is the reverse of the order in which the passes have to run. What puts the
    // composite last is its event, set in Create(). The pointers lead to members, so the feature
    // must outlive the frame.
    void AddRenderPasses(std::vector<RenderPass*>& passes, const Camera&) override { passes = {&composite, &layer}; }

    LayerPass layer;
    CompositePass composite;
};

TEST_F(Rendering, ALayerPassIntoAHalfSizeTextureIsComposited) {
    RenderPipeline pipeline;
    // The first renderer gets the feature and the second stays plain, so a camera can switch
    // between them by index.
    pipeline.renderers.resize(2);
    auto& feature =
        static_cast<Highlight&>(*pipeline.renderers[0].features.emplace_back(std::make_unique<Highlight>()));
    RenderPipeline::SetCurrent(pipeline);
    MeshRenderer& hit = AddBox({2, 3, 0}, RED, Layers::NameToLayer("Hit"));
    AddBox({-2, 3, 0}, RED);

    display.Draw();
    EXPECT_EQ(feature.layer.size, IVec2(60, 80));
    // Half red from the scene and half blue from the composite; the box outside the layer stays
    // plain red.
    EXPECT_PRED2(IsNear, PixelAt({2, 3, 0}), (Color{0.5f, 0, 0.5f, 1}));
    EXPECT_PRED2(IsNear, PixelAt({-2, 3, 0}), RED);

    hit.GetTransform().SetPosition({});
    display.Draw();
    EXPECT_PRED2(IsNear, PixelAt({2, 3, 0}), Color::Black()) << "nothing is left from the frame before";

    // The second renderer has no feature, so the same box appears without the blue.
    camera.rendererIndex = 1;
    display.Draw();
    EXPECT_PRED2(IsNear, PixelAt({}), RED);
}

TEST_F(Rendering, ARenderTextureShowsASecondCamera) {
    // A hundred units to the side, where only the second camera sees it. Raised by half a unit,
    // the box fills the upper part of that camera's view and leaves the lower part empty.
    MeshRenderer& model = AddBox({100, 0.5f, 0}, GREEN);
    Camera& portrait = AddCamera({100, 0, -2});
    portrait.backgroundColor = {};
    portrait.targetTexture = std::make_shared<RenderTexture>(IVec2(32));
    camera.backgroundColor = BLUE;
    const Subscription drawing = Overlays::Drawing().Subscribe(
        [&](Batch2D& batch) { batch.DrawTexture(*portrait.targetTexture, {0, 0, 64, 64}); });

    // The texture of 32 is shown at 64, so display pixel (32, 48) is texture pixel (16, 24), on
    // the box, and (32, 16) is below it.
    display.Draw();
    EXPECT_PRED2(IsNear, display.ReadPixels().Pixel({32, 48}), GREEN);
    EXPECT_PRED2(IsNear, display.ReadPixels().Pixel({32, 16}), BLUE) << "its background is clear";

    // A disabled camera no longer draws by itself, so the texture keeps its last picture, in the
    // old green. Calling Render() still updates it.
    portrait.SetEnabled(false);
    model.color = RED;
    display.Draw();
    EXPECT_PRED2(IsNear, display.ReadPixels().Pixel({32, 48}), GREEN);
    portrait.Render();
    EXPECT_PRED2(IsNear, portrait.targetTexture->ReadPixels().Pixel({16, 24}), RED);

    // Drawing a released texture must leave the background untouched.
    portrait.targetTexture->Release();
    display.Draw();
    EXPECT_PRED2(IsNear, display.ReadPixels().Pixel({32, 48}), BLUE);
}

TEST_F(Rendering, AnOverlayCameraDrawsOnlyFromAStackAndOverItsBase) {
    Camera& overlay = AddCamera();
    overlay.renderType = CameraRenderType::Overlay;
    overlay.cullingMask = LayerMask::Of({"UI"});
    camera.cullingMask = LayerMask::Of({"Default"});
    // Five units wide, this box encloses the green one completely. Green can therefore appear only
    // if the overlay camera ignores the depth its base has written.
    AddBox({}, RED).GetTransform().SetLocalScale(Vec3(5));
    AddBox({}, GREEN, Layers::UI);

    display.Draw();
    EXPECT_PRED2(IsNear, PixelAt({}), RED);
    camera.stack.emplace_back(overlay);
    display.Draw();
    EXPECT_PRED2(IsNear, PixelAt({}), GREEN);
    EXPECT_PRED2(IsNear, PixelAt({2, 0, 0}), RED);
    // The base camera's stack still has an entry for the destroyed camera, which drawing has to
    // skip.
    DestroyImmediate(overlay);
    display.Draw();
    EXPECT_PRED2(IsNear, PixelAt({}), RED);
}

TEST_F(Rendering, ABrokenShaderIsLoggedOnceAndTheRestIsDrawn) {
    engine.WriteContent("shaders/Garbled.glsl", "void main() { nonsense }");
    AddBox({2, 0, 0}, RED).material = {"Garbled", BlendMode::Opaque};
    AddBox({0, 2, 0}, RED).material = {"Absent", BlendMode::Opaque};
    AddBox({}, GREEN);
    const LogCapture log;
    // Two frames use both shaders twice, yet each error may appear only once. One shader does not
    // compile and the other has no source.
    engine.StepFrames(2);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Garbled"), HasSubstr("Absent")));
    EXPECT_PRED2(IsNear, PixelAt({}), GREEN);
}

TEST_F(Rendering, ShadersReadGlobalsUnlessTheMaterialHasItsOwn) {
    MeshRenderer& box = AddBox({}, RED);
    box.material = {};
    ShaderValues::Globals().SetFloat("_Emission", 1);
    display.Draw();
    EXPECT_PRED2(IsNear, PixelAt({}), RED);
    box.material.SetFloat("_Emission", 0);
    display.Draw();
    // Any clear drop from the full 255 will do; the exact shade without emission is not what is
    // tested.
    EXPECT_LT(PixelAt({}).r, 240);
}

TEST_F(Rendering, ADebugLineLastsOneFrame) {
    // The origin lies on none of the given segments, only on the closing one from (0, 2, 0) back
    // to (0, -2, 0).
    DebugLines::DrawClosedStrip(std::array{Vec3(0, -2, 0), Vec3(2, 0, 0), Vec3(0, 2, 0)}, GREEN);
    engine.Step();
    EXPECT_PRED2(IsNear, PixelAt({}), GREEN);
    engine.Step();
    EXPECT_PRED2(IsNear, PixelAt({}), Color::Black());
}

TEST(Camera, ProjectsAndRunsWithoutAContext) {
    EngineHarness engine;
    auto& camera = SceneObject::Create().AddComponent<Camera>();
    camera.fieldOfView = 90;
    camera.targetTexture = std::make_shared<RenderTexture>(IVec2(200, 100));
    camera.Render();
    engine.Step();

    // At 90 degrees and depth 4 the view is 4 units high and 8 wide to either side of the centre,
    // as the target is 2:1. So x = 0.5 + 4 / 8 / 2 = 0.75 and y = 0.5 + 1 / 4 / 2 = 0.625. Behind
    // the camera both are mirrored about 0.5, and the negative depth tells the two cases apart.
    const struct {
        Vec3 world, viewport;
    } cases[] = {{{4, 1, 4}, {0.75f, 0.625f, 4}}, {{4, 1, -4}, {0.25f, 0.375f, -4}}};
    for (const auto& c : cases) EXPECT_LT(glm::distance(camera.WorldToViewportPoint(c.world), c.viewport), 1e-5f);
}

TEST(Mesh, EverySolidFacesOutwards) {
    using enum Primitive;
    for (const Primitive primitive : {Box, Sphere, Capsule, Cylinder, Cone}) {
        for (const int segments : {0, 4, 7, 8}) {
            for (const Mesh::Vertex& vertex : Mesh::Of(primitive, segments).Vertices()) {
                // The solids are centred on the origin, so an outward normal points to the same
                // side as its vertex position and the product is positive.
                ASSERT_GT(glm::dot(vertex.normal, vertex.position), 0) << EnumName(primitive) << segments;
            }
        }
    }
    // The flat plane passes through the origin, where that product would be zero, so its normal is
    // compared directly.
    EXPECT_EQ(Mesh::Of(Plane).Vertices()[0].normal, Vec3(0, 1, 0));
}

}  // namespace
