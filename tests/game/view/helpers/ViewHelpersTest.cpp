/*
 * Tests small scene components for scale, gestures, animator speed and lighting, each built from a
 * JSON template in a running engine. The fixture registers the component types first, then Make
 * writes and instantiates a template, and the test steps the engine where a component does its
 * work per frame.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/platform/Application.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/gpu/ShaderValues.h"
#include "engine/render/scene/Light.h"
#include "engine/scene/Instantiate.h"
#include "game/view/helpers/FixLossyScale.h"
#include "game/view/helpers/GestureHelper.h"
#include "game/view/helpers/RegisterTypes.h"
#include "game/view/helpers/RenderController.h"
#include "generic/events/EngineEventHandler.h"
#include "runtime/reflection/TypeOf.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;
using namespace GameLogic;

namespace {

// Counts calls that arrive through reflection, so a template can name "Ring" as the target of an
// event and the test can see that it was called.
struct Bell final : Component {
    int rings = 0;

    static void Describe(TypeBuilder<Bell>& type) {
        type.Method("Ring", [](Bell& bell) { ++bell.rings; });
    }

    REFLECT(Bell, (Component))
};

class ViewHelpers : public testing::Test {
protected:
    // Templates refer to components by their registered names, so registration has to come before
    // the first call of Make.
    ViewHelpers() {
        RegisterViewHelperTypes();
        TypeModule("Game").Add<Bell>("Test");
    }

    SceneObject& Make(std::string_view json) {
        _engine.WriteContent("Probe.template.json", json);
        return Instantiate(Content::Load<Template>("Probe").Root());
    }

    EngineHarness _engine;
};

}  // namespace

TEST_F(ViewHelpers, KeepAWorldScaleUnderAnyParent) {
    const SceneObject& root = Make(R"({"children": {"Two": {"scale": 2, "children": {"Fixed": {"FixLossyScale": {}}}},
                                                    "Four": {"scale": 4}}})");
    Transform& fixed = *root.GetTransform().Find("Two/Fixed");
    // The component keeps the world scale at 1: under a parent of 2 the local scale is 1 / 2,
    // under one of 4 it is 1 / 4. No frame is stepped after SetParent, so the correction must come
    // with the change of parent.
    EXPECT_EQ(fixed.LocalScale(), Vec3(0.5f));
    fixed.SetParent(root.GetTransform().Find("Four"), false);
    EXPECT_EQ(fixed.LocalScale(), Vec3(0.25f));
}

TEST_F(ViewHelpers, AnswerTheBackKeyAndQuitOnlyWhenTold) {
    const SceneObject& root = Make(R"({"Bell": {}, "GestureHelper": {"onBackGesture": {"onGestureTriggered": [
        {"calls": [{"target": "#:Bell", "method": "Ring"}]}]}}})");
    // The hub is what turns the Escape key into a back gesture, so it has to be running before the
    // key is tapped.
    Generic::EngineEventHandler::Initialize();
    _engine.TapKey(Key::Escape);
    EXPECT_EQ(root.GetComponent<Bell>()->rings, 1);
    EXPECT_FALSE(Application::IsQuitRequested());

    // The type is changed on the live component. An AppExit gesture still makes its authored
    // calls, hence the second ring, and requests the quit in addition.
    root.GetComponent<GestureHelper>()->onBackGesture.eventType = GestureEventType::AppExit;
    _engine.TapKey(Key::Escape);
    EXPECT_EQ(root.GetComponent<Bell>()->rings, 2);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(ViewHelpers, UndoAnAnimatorsSpeed) {
    Animator& animator = *Make(R"({"Animator": {"controller": {"layers": [{"states": [{"name": "Only", "behaviours": [
        {"$type": "UnscaledSpeedStateMachineBehaviour", "parameter": "pace"}]}]}]}}})")
                              .GetComponent<Animator>();
    // The parameter is one divided by the size of the speed, without its sign: 0.5 gives 2 and -2
    // gives 0.5. A speed of zero gives 1000 instead of a division by zero.
    for (const auto& [speed, pace] : {std::pair(1.f, 1.f), {0.5f, 2.f}, {-2.f, 0.5f}, {0.f, 1000.f}}) {
        animator.speed = speed;
        _engine.Step();
        EXPECT_FLOAT_EQ(animator.GetFloat("pace"), pace) << speed;
    }
}

TEST_F(ViewHelpers, HandTheLightOnAndSendTheAtmosphereInEveryFrame) {
    const SceneObject& first = Make(R"({"Light": {}, "RenderController": {"mainLightObj": "#"}})");
    // The newer controller becomes the instance. It has no light of its own, so it takes over the
    // one the first controller was given.
    auto& second = SceneObject::Create().AddComponent<RenderController>();
    EXPECT_EQ(RenderController::Instance(), &second);
    EXPECT_EQ(second.mainLightObj.Get(), first.GetComponent<Light>());

    second.saturation = 0.25f;
    // The field is copied to the global shader values during a frame, so a plain assignment is
    // picked up with no further call.
    _engine.Step();
    EXPECT_EQ(ShaderValues::Globals().FindVector("_Saturation")->x, 0.25f);
}
