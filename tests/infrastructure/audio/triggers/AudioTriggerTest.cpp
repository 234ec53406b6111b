/*
 * Exercises audio triggers through a simulated stage: objects are built from JSON, clicks, pointer
 * presses, activation changes and tweens are driven by hand, and the clips heard are compared as a
 * string. The fixture gives each of its two events its own clip, so A or B in that string tells
 * which event was played. The conversion of trigger arguments is checked apart from the stage, as
 * it needs no engine.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioListener.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/controls/Button.h"
#include "infrastructure/audio/service/AudioEventTriggerArgsExt.h"
#include "infrastructure/audio/triggers/AudioEventTrigger.h"
#include "infrastructure/audio/triggers/AudioExt.h"
#include "support/sound/SoundStage.h"

using namespace Engine;
using namespace Infrastructure;
using namespace testing;

namespace {

struct AudioTriggers : Test, SoundStage {
    AudioTriggers() {
        // Pointer triggers built with no settings are heard as A below, so this id has to match
        // the one they fall back on.
        AddEvent("UI/Click", {"A"});
        AddEvent("Other", {"B"});
        Start();
    }
};

}  // namespace

TEST(AudioEventTriggerArgs, PlaysAtLeastOnceUnlessItLoops) {
    const AudioEventArgs once = AudioEventTriggerArgsExt::ToPlayArgs({.id = "X", .fadeIn = 0, .fadeOut = 2});
    EXPECT_EQ(once.repeat, 1);
    EXPECT_EQ(once.fadeIn, std::nullopt);
    EXPECT_EQ(once.fadeOut, 2);
    // Looping wins over a repeat count: the 5 is dropped.
    EXPECT_EQ(AudioEventTriggerArgsExt::ToPlayArgs({.loop = true, .repeat = 5}).repeat, AudioEventArgs::ENDLESS);
}

// By default a disabled button is silent. Turning onlyInteractable off makes it sound with the
// usual event, and the custom flag then replaces that event; when the flag is set without a custom
// event, nothing plays and one error is logged.
TEST_F(AudioTriggers, AClickSoundsByTheStateOfItsControl) {
    const struct {
        std::string fields;
        bool interactable;
        const char* heard;
        // The one row that expects an error stands last, so the zeros above it hold even if the
        // log keeps its entries from row to row.
        int errors;
    } cases[] = {
        {"", true, "A", 0},
        {"", false, "", 0},
        {R"("onlyInteractable": false)", false, "A", 0},
        {R"("onlyInteractable": false, "useCustomAudioEventForNonInteractable": true,
            "customAudioEvent": {"id": "Other"})",
         false, "B", 0},
        {R"("onlyInteractable": false, "useCustomAudioEventForNonInteractable": true)", false, "", 1},
    };
    for (const auto& c : cases) {
        SceneObject& button = Build(R"({"PointerClickAudioEventTrigger": {)" + c.fields + R"(}, "Button": {}})");
        button.GetComponent<Button>()->SetInteractable(c.interactable);
        ui.Click(button);
        EXPECT_EQ(Listen(1), c.heard) << c.fields;
        EXPECT_THAT(log.Errors(), SizeIs(c.errors)) << c.fields;
    }
}

TEST_F(AudioTriggers, TheSharedButtonClicksEvenWhenThatHidesIt) {
    SceneObject& button = Build(R"({"children": {"Go": {"include": "ui/common/widgets/Button"}}})");
    // Hiding the object inside its own click must not swallow the sound. The subscription lives to
    // the end of the test, so the second click hides the object too.
    const Subscription hides = ui.Find<Button>("Go").Clicked.Subscribe([&] { button.SetActive(false); });
    ui.Click("Go");
    EXPECT_EQ(Listen(1), "A");

    // With the manager gone, a click must pass without logging an error. The object has to be
    // shown again first, because the first click hid it.
    AudioManager::Terminate();
    button.SetActive(true);
    ui.Click("Go");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(AudioTriggers, APressAndAReleaseSoundFromThePointersSideOfTheListener) {
    Build(R"({"Graphic": {}, "PointerDownAudioEventTrigger": {},
              "PointerUpAudioEventTrigger": {"audioEvent": {"id": "Other"}}})");
    engine.Step();
    ears->SetPosition({0, 0, 7});
    ears->SetEulerAngles({0, 180, 0});
    // Three quarters across the screen lies 2.5 units to the right of the listener. Turned by 180
    // degrees about y, its right points to negative x, which gives (-2.5, 0, 7).
    const Vec2 rightOfCentre = Vec2(Screen::Size()) * Vec2(0.75f, 0.5f);
    engine.PointerDown(rightOfCentre);
    engine.StepFrames(3);
    // A fatal assertion, because the next line indexes the first playing source.
    ASSERT_EQ(Playing(), "A");
    EXPECT_LT(glm::distance(PlayingSources()[0]->GetTransform().Position(), Vec3(-2.5f, 0, 7)), 1e-3f);
    engine.Run(1);
    engine.PointerUp(rightOfCentre);
    EXPECT_EQ(Listen(1), "B");

    // Without an enabled listener the offset is taken from the origin, unrotated: (2.5, 0, 0).
    ears->GetComponent<AudioListener>()->SetEnabled(false);
    EXPECT_EQ(AudioExt::GetAudioSpatialPosition(rightOfCentre), Vec3(2.5f, 0, 0));
}

TEST_F(AudioTriggers, AnObjectsSoundLastsUntilItIsDisabled) {
    SceneObject& object = Build(R"({"AudioEventTriggerByActivation": {"onEnable": {"id": "UI/Click", "loop": true},
                                                                      "onDisable": {"id": "Other"}}})");
    EXPECT_EQ(Listen(0.9f), "A A");
    // The loop was heard twice in 0.9 seconds; from here B alone shows that disabling stopped it.
    object.SetActive(false);
    EXPECT_EQ(Listen(2), "B");
}

TEST_F(AudioTriggers, AnAnimationSoundsWhenItIsPlayedButNotWhenItIsJumped) {
    AudioEventTweenCallback step;
    step.audioEvent.id = "Other";
    // Builds a new sequence for each use, since one is jumped and the other is left to play.
    const auto animate = [&] {
        auto sequence = Engine::Sequence::Create().AppendInterval(0.1f);
        step.Participate(sequence);
        return sequence;
    };
    AnimationTweenCallback::Jump(animate(), 1);
    EXPECT_EQ(Listen(1), "");
    animate();
    EXPECT_EQ(Listen(1), "B");
}
