/*
 * Plays a small two-layer controller on a spawned model and checks where it leaves the Body node.
 * Each test gets a fresh harness and model, sets parameters, and then steps the engine, since a
 * parameter takes effect only in a step. Steps that are exact binary fractions of a second let
 * positions be compared without a tolerance. The last test swaps in a controller built in code.
 */
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/RegisterTypes.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;

namespace {

// Clip positions are offsets from where the template puts Body, and the layers' offsets add up: a
// quarter second into Run and Attack gives (0, 1, 0) + (0, 1, 0) + (1, 0, 0) = (1, 2, 0). The
// template has no Tail, so that track must do no harm.
constexpr auto CONTROLLER = R"({"$type": "AnimatorController", "layers": [
    {"states": [
        {"name": "Idle", "transitions": [{"to": "Run", "when": "do_run", "fade": 0}]},
        {"name": "Run", "transitions": [{"to": "Idle", "unless": "do_run", "fade": 0.5}],
         "clip": {"loop": true, "tracks": [
            {"target": "Body", "linear": true, "position": [[0, 0], [1, [0, 4, 0]]]},
            {"target": "Tail", "rotation": [[0, 0], [1, 90]]}]}}]},
    {"states": [
        {"name": "Rest", "transitions": [{"to": "Attack", "when": "do_attack", "fade": 0}]},
        {"name": "Attack", "speedParameter": "haste", "transitions": [{"to": "Rest", "atEnd": true, "fade": 0}],
         "clip": {"tracks": [{"target": "Body", "linear": true, "position": [[0, 0], [0.5, [2, 0, 0]]]}]}}]}]})";

class AnimatorTest : public testing::Test {
protected:
    Animator& Spawn() {
        RegisterAnimationTypes();
        engine.WriteContent("test/Moves.json", CONTROLLER);
        engine.WriteContent(
            "test/Hero.template.json",
            R"({"Animator": {"controller": "test/Moves"}, "children": {"Body": {"position": [0, 1, 0]}}})");
        return Instantiate(*Content::Load<Template>("test/Hero").GetComponent<Animator>());
    }

    // The order of declaration matters: Spawn() writes through engine, and body is looked up in
    // animator.
    EngineHarness engine;
    Animator& animator = Spawn();
    Transform& body = *animator.GetTransform().Find("Body");
};

TEST_F(AnimatorTest, LoopsAtItsSpeedAndFadesBackToRest) {
    animator.SetBool("do_run", true);
    animator.speed = 2;
    body.SetLocalScale(Vec3(3));
    // 5 * 0.125 s at speed 2 is 1.25 s, which loops to 0.25 s and lifts Body by 1.
    engine.StepFrames(5, 0.125f);
    EXPECT_EQ(body.LocalPosition(), Vec3(0, 2, 0));
    EXPECT_EQ(body.LocalScale(), Vec3(3)) << "no clip scales it";

    animator.speed = 0;
    animator.SetBool("do_run", false);
    // The fade of 0.5 s goes on even at speed 0: halfway through, half of the held offset of 1 is
    // left.
    engine.Step(0.25f);
    EXPECT_EQ(body.LocalPosition(), Vec3(0, 1.5f, 0));
    engine.Step(0.25f);
    EXPECT_EQ(body.LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(AnimatorTest, ATriggerPlaysTheSecondLayerOnceOverTheFirst) {
    animator.SetBool("do_run", true);
    animator.SetTrigger("do_attack");
    EXPECT_EQ(animator.CurrentClipCount(1), 0);
    engine.Step(0.25f);
    EXPECT_EQ(body.LocalPosition(), Vec3(1, 2, 0));

    // The 0.25 s left of the clip take two steps at half speed, and the third step moves on to
    // Rest, which has no clip. The trigger is used up, so Attack does not start again.
    animator.SetFloat("haste", 0.5f);
    std::vector<int> counts;
    for (int i = 0; i < 4; ++i) {
        engine.Step(0.25f);
        counts.push_back(animator.CurrentClipCount(1));
    }
    EXPECT_THAT(counts, testing::ElementsAre(1, 1, 0, 0));
}

TEST_F(AnimatorTest, APooledModelStartsAfreshWithWhatWasSetMeanwhile) {
    animator.SetBool("do_run", true);
    engine.Step(0.25f);
    animator.GetSceneObject().SetActive(false);
    // do_run was set before the model went inactive and is forgotten, so the first layer stays at
    // rest; a trigger set while inactive is kept.
    animator.SetTrigger("do_attack");
    animator.GetSceneObject().SetActive(true);
    engine.Step(0.25f);
    EXPECT_EQ(body.LocalPosition(), Vec3(1, 1, 0));
}

TEST_F(AnimatorTest, ABehaviourRunsInEveryFrameOfItsState) {
    struct Counter final : StateMachineBehaviour {
        void OnStateUpdate(Animator& owner, int) override { owner.SetFloat("frames", owner.GetFloat("frames") + 1); }
    };
    auto controller = std::make_shared<AnimatorController>();
    auto& states = controller->layers.emplace_back().states;
    states.push_back({.name = "Counting", .transitions = {{.to = "Done", .when = "frames", .threshold = 2}}});
    states[0].behaviours.push_back(std::make_unique<Counter>());
    // The transition names a state that does not exist yet. After the failure the same controller
    // must still resolve once Done is added.
    EXPECT_THROW(controller->OnAfterDeserialize(), KeyNotFoundException);
    states.push_back({.name = "Done"});
    controller->OnAfterDeserialize();

    animator.SetController(controller);
    engine.StepFrames(6);
    EXPECT_EQ(animator.GetFloat("frames"), 3);
}

}  // namespace
