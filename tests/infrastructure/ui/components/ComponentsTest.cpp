/*
 * Builds small layouts from JSON on a widget stage and checks the components on them: radial
 * layout, safe area, sorting, scroll shadows, graphic groups, buttons, raw images and forced
 * rebuilds. The tests step the engine so that layout, fades and deferred destruction take effect,
 * then compare numbers that can be worked out from the settings. The fixture registers the
 * component types for the JSON and fails a test that has logged an error.
 */
#include <gmock/gmock.h>

#include "engine/render/gpu/RenderTexture.h"
#include "generic/events/EngineEventHandler.h"
#include "infrastructure/ui/components/CustomButton.h"
#include "infrastructure/ui/components/CustomRawImage.h"
#include "infrastructure/ui/components/GraphicGroup.h"
#include "infrastructure/ui/components/RectTransformExt.h"
#include "infrastructure/ui/components/RegisterTypes.h"
#include "infrastructure/ui/components/SafeAreaFitter.h"
#include "infrastructure/ui/components/ScrollRectShadow.h"
#include "infrastructure/ui/components/SortingOverrider.h"
#include "support/widgets/WidgetStage.h"

using namespace Engine;
using namespace Infrastructure;
using testing::IsEmpty;

namespace {

class ComponentsTest : public testing::Test, protected WidgetStage {
protected:
    ComponentsTest() { RegisterUIComponentsTypes(); }
    // Runs before the WidgetStage base is destroyed, so the log still exists. Some tests rely on
    // this check for their last steps.
    ~ComponentsTest() override { EXPECT_THAT(log.Errors(), IsEmpty()); }

    // Dereferences the results directly, so the named child and its component must exist.
    template <class T>
    static T& Part(SceneObject& root, std::string_view name) {
        return *root.GetTransform().Find(name)->GetComponent<T>();
    }
};

}  // namespace

TEST_F(ComponentsTest, ARadialGroupPlacesItsChildrenOnItsEllipse) {
    // Equal spacing for three children is 120 degrees; the factor 0.75 makes it 90, on radii 100
    // and 50, half the size. In the second case padding raises the radius from 100 to 110, and the
    // spacing is capped, as 190 times 0.5 would give 95 degrees, not the 90 seen. Middle puts the
    // second child at angle zero and its neighbors 120 degrees to either side. With size zero the
    // padding alone is the radius, and without spacing the children share one place.
    const struct {
        const char* settings;
        const char* size;
        std::array<Vec2, 3> places;
    } cases[] = {
        {R"("equalSpacing": true, "spacingFactor": 0.75)", "[200, 100]", {{{100, 0}, {0, -50}, {-100, 0}}}},
        {R"("spacing": 190, "alignment": "Bottom", "clockwise": true, "padding": 10, "spacingFactor": 0.5)",
         "200",
         {{{-110, 0}, {0, 110}, {110, 0}}}},
        {R"("equalSpacing": true, "alignment": "Middle")", "200", {{{-50, 86.6f}, {100, 0}, {-50, -86.6f}}}},
        {R"("padding": 5)", "0", {{{5, 0}, {5, 0}, {5, 0}}}},
    };
    for (const auto& c : cases) {
        // The inactive child must take up no place, or the spacing and the order of the other
        // three would shift. Their Top anchor must not affect the result either.
        SceneObject& group =
            Build(fmt::format(R"({{"RectTransform": {{"size": {0}}}, "RadialLayoutGroup": {{{1}}},
            "children": {{"A": {2}, "Off": {{"active": false}}, "B": {2}, "C": {2}}}}})",
                              c.size, c.settings, R"({"RectTransform": {"size": 20, "anchor": "Top"}})"));
        engine.Step();
        const std::vector<RectTransform*> children = RectTransform::Of(group).ActiveChildren();
        for (size_t i = 0; i < c.places.size(); ++i) {
            EXPECT_NEAR(glm::distance(Vec2(children.at(i)->LocalPosition()), c.places[i]), 0, 0.01f) << c.settings << i;
        }
    }
}

TEST_F(ComponentsTest, ASafeAreaFitterFollowsTheChosenEdges) {
    const struct {
        const char* settings;
        float bottom;
        float top;
    } cases[] = {
        {"", 0.05f, 0.95f},
        {R"("adjustEdges": "Top", "topEdgesFactor": 0.5)", 0, 0.975f},
        {R"("adjustEdges": "Left, Top", "verticalSymmetry": true)", 0.05f, 0.95f},
    };
    for (const auto& c : cases) {
        SceneObject& object =
            Build(fmt::format(R"({{"RectTransform": {{"size": 9}}, "SafeAreaFitter": {{{}}}}})", c.settings));
        // The authored size of 9 gives way to the full size of the parent.
        EXPECT_EQ(RectTransform::Of(object).Size(), Vec2(540, 960));
        // The area leaves 100 of 2000 free at both ends, hence 0.05 and 0.95. A top factor of 0.5
        // halves that inset to 0.025, giving 0.975. With vertical symmetry the bottom takes over
        // the top's inset although it is not among the chosen edges.
        const auto [low, high] = object.GetComponent<SafeAreaFitter>()->AnchorsFor({0, 100, 1000, 1800}, {1000, 2000});
        EXPECT_NEAR(glm::distance(Vec4(low, high), Vec4(0, c.bottom, 1, c.top)), 0, 1e-6f) << c.settings;
    }
}

TEST_F(ComponentsTest, AnOverriderKeepsItsCanvasOnlyWhileItIsLifted) {
    Generic::EngineEventHandler::Initialize();
    SceneObject& object = Build(R"({"SortingOverrider": {}})");
    SortingOverrider& overrider = *object.GetComponent<SortingOverrider>();
    Canvas& layer = *overrider.GetComponentInParent<Canvas>();
    layer.SetSortingOrder(10);
    overrider.SetParent(&layer);
    EXPECT_THROW(overrider.Setup(""), Exception);

    overrider.SetOrder(3);
    // A handle rather than a reference, since the canvas is destroyed later and the test asks
    // whether it is gone.
    const Handle<Canvas> canvas = object.GetComponent<Canvas>();
    // Order 0 ends the override at once but leaves the canvas in place for now. Lifting again
    // before it is removed must keep the same canvas, which the two frames below confirm with
    // order 10 + 3 = 13.
    overrider.SetOrder(0);
    EXPECT_FALSE(canvas->OverrideSorting());
    overrider.SetOrder(3);
    engine.StepFrames(2);
    EXPECT_TRUE(canvas->OverrideSorting() && object.GetComponent<GraphicRaycaster>());
    EXPECT_EQ(canvas->SortingOrder(), 13);

    overrider.SetOrder(0);
    engine.StepFrames(2);
    EXPECT_FALSE(canvas || object.GetComponent<GraphicRaycaster>());

    overrider.SetOrder(1);
    // Destroyed while lifted: the cleanup must log no error, which the fixture's destructor
    // checks.
    Destroy(object);
    engine.StepFrames(2);
}

TEST_F(ComponentsTest, ShadowsShowWhereContentLiesBeyond) {
    SceneObject& view = Build(R"({"RectTransform": {"size": 400}, "ScrollRect": {},
        "ScrollRectShadow": {"shadows": [{"graphic": "#Above"}, {"edge": "Bottom", "graphic": "#Below"},
                                         {"edge": "Bottom", "graphic": "#Flat"}]},
        "children": {"Content": {"RectTransform": {"height": 1000, "anchor": "Top"}},
            "Above": {"RectTransform": {"height": 50}, "Image": {}}, "Below": {"RectTransform": {"height": 50}, "Image": {}},
            "Flat": {"RectTransform": {"height": 0}, "Image": {}}}})");
    const auto alphas = [&] {
        return Vec3(Part<Image>(view, "Above").GetColor().a, Part<Image>(view, "Below").GetColor().a,
                    Part<Image>(view, "Flat").GetColor().a);
    };
    engine.Step();
    // At the top of the content just the lower shadow shows. Flat has no height to measure the
    // overflow against and must stay at 0.
    EXPECT_EQ(alphas(), Vec3(0, 1, 0));

    ScrollRect& scroll = *view.GetComponent<ScrollRect>();
    scroll.SetVerticalNormalizedPosition(0);
    engine.Step();
    EXPECT_EQ(alphas(), Vec3(1, 0, 0));

    scroll.GetContent()->SetSize(Axis::Vertical, 300);
    // The content's top now lies 20 beyond the view, and the shadow is 50 high, so its alpha is 20
    // / 50 = 0.4. At 300 the content no longer reaches the bottom edge of the 400 view.
    scroll.GetContent()->SetAnchoredPosition({0, 20});
    // Raised by hand, so the shadows update without a frame in which the scroll rect might move
    // the content back.
    scroll.ValueChanged.Invoke({});
    EXPECT_EQ(alphas(), Vec3(0.4f, 0, 0));
}

TEST_F(ComponentsTest, AGraphicGroupFadesNewcomersAndACustomButtonTintsItsExtras) {
    SceneObject& object =
        Build(R"({"GraphicGroup": {"autoCollectGraphicsOnRuntime": true}, "children": {"Old": {"Image": {}}}})");
    GraphicGroup& group = *object.GetComponent<GraphicGroup>();
    group.CrossFadeAlpha(0.5f, 0.1f, false);
    // Added while the fade is running, this image must be collected by the group and still end at
    // the fade's target.
    const Image& newcomer = RectTransform::Create("New", &object.GetTransform()).GetSceneObject().AddComponent<Image>();
    group.SetColor(Color::Black());
    engine.Run(0.2f);
    EXPECT_EQ(newcomer.GetColor(), Color::Black());
    // The fade acts on the tint and leaves the color itself alone, so the black above keeps its
    // full alpha.
    EXPECT_EQ(newcomer.Tint().a, 0.5f);

    SceneObject& button = Build(R"({"Image": {}, "children": {"Extra": {"Image": {}}}, "CustomButton": {
        "colorTintTransitions": [{"graphic": "#Extra", "block": {"disabledColor": "#FF0000"}}],
        "spriteStateTransitions": [{"image": "#Extra", "spriteState": {"disabledSprite": "ui/controls/Check"}}]}})");
    // Disabling the button has to reach the extra graphic through both lists: red from the color
    // block, and an override sprite from the sprite state.
    button.GetComponent<CustomButton>()->SetInteractable(false);
    engine.Run(0.2f);
    EXPECT_EQ(Part<Image>(button, "Extra").Tint(), (Color{1, 0, 0, 1}));
    EXPECT_NE(Part<Image>(button, "Extra").OverrideSprite(), nullptr);
}

TEST_F(ComponentsTest, ARawImageKeepsItsFitterInProportion) {
    SceneObject& object = Build(R"({"AspectRatioFitter": {}, "CustomRawImage": {"fitter": "#"}})");
    object.GetComponent<CustomRawImage>()->SetTexture(std::make_shared<RenderTexture>(IVec2(300, 150)));
    // The texture is 300 by 150, so the ratio is 2.
    EXPECT_EQ(object.GetComponent<AspectRatioFitter>()->AspectRatio(), 2);
}

TEST_F(ComponentsTest, AForcedRebuildLeavesTheFlagAloneAndEndsWithItsRect) {
    SceneObject& sleeper = Build(R"({"AutoDeactivation": {}})");
    SceneObject& doomed = Build(R"({"Image": {}})");
    std::string called;
    RectTransformExt::ForceRebuild(RectTransform::Of(sleeper), 10, [&] { called += "sleeper"; });
    RectTransformExt::ForceRebuild(RectTransform::Of(doomed), 10, [&] { called += "doomed"; });
    // Destroyed before its rebuild has finished, so its callback must not run, while the sleeper's
    // does.
    DestroyImmediate(doomed);
    engine.StepFrames(3);
    EXPECT_EQ(called, "sleeper");
    // The rebuild may not leave the object switched on.
    EXPECT_FALSE(sleeper.ActiveSelf());
}
