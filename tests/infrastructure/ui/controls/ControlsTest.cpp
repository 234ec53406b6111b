/*
 * Builds on-screen controls from JSON layouts, feeds them calls, pointer events and simulated
 * time, and compares what the scene then holds. A test makes its widget through the stage, acts on
 * it and, where a tween is involved, runs the engine by a chosen amount, so that angles, fill
 * amounts and colours can be worked out beforehand. The fixture adds a last check on the error log
 * once the body has finished.
 */
#include <gmock/gmock.h>

#include "engine/ui/core/CanvasGroup.h"
#include "infrastructure/ui/controls/JoystickWidget.h"
#include "infrastructure/ui/controls/UIBackground.h"
#include "infrastructure/ui/controls/UIDropdownWidget.h"
#include "infrastructure/ui/controls/UIInputFieldWidget.h"
#include "infrastructure/ui/controls/UIProgressBar.h"
#include "infrastructure/ui/controls/UISpinner.h"
#include "support/widgets/WidgetStage.h"

using namespace Engine;
using namespace Infrastructure;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ControlsTest : public testing::Test, protected WidgetStage {
protected:
    // Runs after the test body, so an error that a control merely logs still fails the test.
    ~ControlsTest() override { EXPECT_THAT(log.Errors(), IsEmpty()); }

    // Half of frameSize is the stick's radius: 200 gives a reach of 100, and 0 leaves no range.
    // Doubled braces are fmt's escape for literal ones; the single pair after "size" takes the
    // number.
    std::shared_ptr<JoystickWidget> ShowJoystick(int frameSize) {
        const auto joystick =
            Make<JoystickWidget>(fmt::format(R"({{"JoystickWidgetLayout": {{}}, "children": {{"Frame": {{
            "RectTransform": {{"size": {}, "offset": [0, -300]}}, "Image": {{}},
            "children": {{"Stick": {{"RectTransform": {{"size": 50}}}}}}}}}}}})",
                                             frameSize));
        joystick->SetActive(true);
        return joystick;
    }
};

}  // namespace

TEST_F(ControlsTest, OnlyKindsThatOfferSequencesPlayThemAndMostOnlyWhenAsked) {
    // A flag brings its own trailing comma because it is spliced in front of "openingSequence"; an
    // empty one still leaves valid JSON. Of the kinds listed without a flag the spinner alone
    // animates, and the progress bar does not even when asked.
    const struct {
        const char* kind;
        const char* flag;
        bool animated;
    } cases[] = {
        {"UIBackgroundLayout", "", false},
        {"UIBackgroundLayout", R"("useAnimations": true,)", true},
        {"UIToggleGroupLayout", "", false},
        {"UILabeledButton", "", false},
        {"UISpinnerLayout", "", true},
        {"UISpinnerLayout", R"("useAnimations": false,)", false},
        {"UIProgressBarLayout", R"("useAnimations": true,)", false},
    };
    for (const auto& c : cases) {
        const SceneObject& object = Build(fmt::format(R"({{"CanvasGroup": {{}}, "Image": {{}}, "{}": {{{}
            "openingSequence": {{"$type": "CanvasGroupAlphaAnimationTween", "startAlpha": 0, "alpha": 1}}}}}})",
                                                      c.kind, c.flag));
        EXPECT_EQ(object.GetComponent<UIBaseLayout>()->HasAnimations(), c.animated) << c.kind << " " << c.flag;
    }

    const char* fading = R"({{"CanvasGroup": {{}}, "UIBackgroundLayout": {{{}
        "openingSequence": {{"$type": "CanvasGroupAlphaAnimationTween", "startAlpha": 0, "alpha": 1, "duration": 1}}}}}})";
    const auto plain = Make<UIBackground>(fmt::format(fmt::runtime(fading), ""));
    const auto fades = Make<UIBackground>(fmt::format(fmt::runtime(fading), R"("useAnimations": true,)"));
    EXPECT_EQ(plain->Animator(), nullptr);
    EXPECT_NE(fades->Animator(), nullptr);
    plain->SetActive(true);
    fades->SetActive(true);
    // Half of the one-second fade from 0 to 1 gives about 0.5, while the background without
    // animations is at full alpha already.
    engine.Run(0.5f);
    EXPECT_EQ(plain->Root()->GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_NEAR(fades->Root()->GetComponent<CanvasGroup>()->Alpha(), 0.5f, 0.05f);
}

TEST_F(ControlsTest, ASpinnerTurnsUntilAnyRequesterHidesIt) {
    const auto spinner = Make<UISpinner>(R"({"UISpinnerLayout": {}})");
    const auto angle = [&] { return spinner->Root()->LocalEulerAngles().z; };
    // The addresses tell the requesters apart, so it does not matter that the values are equal.
    const int a = 0, b = 0, stranger = 0;

    EXPECT_TRUE(spinner->Show(&a));
    EXPECT_FALSE(spinner->Show(&a));
    EXPECT_TRUE(spinner->Show(&b));
    // 25 frames of 0.125 s are 3.125 s; at 144 degrees a second that is 450, which reads as 90.
    // The second spent paused adds nothing, and 5 more frames (0.625 s) add 90 to reach 180.
    engine.StepFrames(25, 0.125f);
    EXPECT_NEAR(angle(), 90, 0.1f) << "a turn and a quarter";
    spinner->Pause();
    engine.Run(1);
    spinner->Resume();
    engine.StepFrames(5, 0.125f);
    EXPECT_NEAR(angle(), 180, 0.1f);

    EXPECT_FALSE(spinner->Hide(&stranger));
    // One known requester is enough, although b has not asked; the angle then stays where it was.
    EXPECT_TRUE(spinner->Hide(&a));
    engine.Run(1);
    EXPECT_FALSE(spinner->Visible());
    EXPECT_NEAR(angle(), 180, 0.1f);
}

TEST_F(ControlsTest, AProgressBarGlidesUnlessToldToJump) {
    const auto bar =
        Make<UIProgressBar>(R"({"UIProgressBarLayout": {}, "Image": {}, "children": {"Fill": {"Image": {}}}})");
    const Image& fill = *bar->Root()->Find("Fill")->GetComponent<Image>();
    bar->SetProgress(0.2f, /*immediate=*/true);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.2f);

    // Three frames shrink the gap of 0.8 between 0.2 and 1 to 0.1, which leaves the fill at 0.9.
    bar->Show(1);
    engine.StepFrames(3, 0.125f);
    EXPECT_NEAR(fill.FillAmount(), 0.9f, 0.001f);
}

TEST_F(ControlsTest, AJoystickFollowsOnlyTheFirstFingerWithinItsRadius) {
    const auto joystick = ShowJoystick(200);
    const RectTransform& frame = *joystick->Layout().frameTransform;
    const Vec2 press(100, 400);

    engine.PointerDown(press, 1);
    engine.PointerMove(press + Vec2(30, 40), 1);
    EXPECT_NEAR(glm::distance(joystick->Axes(), Vec2(0.3f, 0.4f)), 0, 1e-5f);
    // This pull is 500 long against a radius of 100, so it is cut to length 1 in the same
    // direction: (0.6, 0.8). The second finger's press, move and release must not disturb it.
    engine.PointerMove(press + Vec2(300, 400), 1);
    engine.PointerDown({400, 100}, 2);
    engine.PointerMove({300, 100}, 2);
    engine.PointerUp({300, 100}, 2);
    engine.Run(0.6f);
    EXPECT_NEAR(glm::distance(joystick->Axes(), Vec2(0.6f, 0.8f)), 0, 1e-5f);
    EXPECT_EQ(frame.GetComponent<Image>()->GetColor().a, 1);

    // Release zeroes the axes and returns the frame to its layout offset; the run leaves time for
    // the fade to 0.33.
    engine.PointerUp(press, 1);
    engine.Run(0.6f);
    EXPECT_FALSE(joystick->IsStickUsed());
    EXPECT_EQ(joystick->Axes(), Vec2(0));
    EXPECT_EQ(frame.AnchoredPosition(), Vec2(0, -300));
    EXPECT_FLOAT_EQ(frame.GetComponent<Image>()->GetColor().a, 0.33f);
}

// A radius of 0 cannot divide the pull, so the axes have to stay exactly zero although the press
// still registers.
TEST_F(ControlsTest, AJoystickWithoutRangeStaysAtRest) {
    const auto joystick = ShowJoystick(0);
    engine.PointerDown({100, 400});
    engine.PointerMove({200, 400});
    EXPECT_TRUE(joystick->IsStickUsed());
    EXPECT_EQ(joystick->Axes(), Vec2(0));
}

TEST_F(ControlsTest, ADropdownMapsValuesToOptions) {
    const auto dropdown = Make<UIDropdownWidget<std::string>>(
        R"({"UIDropdownWidgetLayout": {}, "children": {"Box": {"include": "ui/controls/Dropdown"}}})");
    std::vector<int> changes;
    dropdown->ValueChanged.Add([&](int index) { changes.push_back(index); });
    EXPECT_THROW((void)dropdown->GetTargetValue(), OutOfRangeException);

    dropdown->SetOptions({"x", "y", "x"}, 2);
    EXPECT_THAT(dropdown->Layout().dropdown->Options(), ElementsAre("x", "y", "x"));
    // The first of two equal options wins, so "x" reports 0, not 2. "z" is not an option and falls
    // back to the given index 1, which is "y".
    dropdown->TrySetValue("x");
    dropdown->TrySetValue("z", 1);
    EXPECT_EQ(dropdown->GetTargetValue(), "y");
    EXPECT_THAT(changes, ElementsAre(2, 0, 1));
}

TEST_F(ControlsTest, AnInputFieldCorrectsCountsAndValidates) {
    const auto field = Make<UIInputFieldWidget>(R"({
        "UIInputFieldWidgetLayout": {"characterCounter": "#Counter", "errorMsg": "#Error"},
        "children": {"Field": {"include": "ui/controls/InputField"}, "Counter": {"Label": {}}, "Error": {"Label": {}}}})");
    const Label& error = *field->Layout().errorMsg;
    field->SetActive(true);
    EXPECT_EQ(field->TryGetText(), "") << "without settings";

    field->UpdateArgs({.checkEmpty = true,
                       .minimumCharacterAmount = 3,
                       .characterLimit = 20,
                       .autoHideScrollBar = true,
                       .correctionFunc = [](const std::string& text) { return Text::ToUpper(text); }});
    field->SetText("  ");
    EXPECT_EQ(field->TryGetText(/*invalidState=*/true), std::nullopt);
    EXPECT_EQ(error.GetText(), "Empty");

    // Characters are counted, not UTF-8 bytes: two spaces, a letter and a three-byte sign make 4.
    // Untrimmed, the spaces also help the text past the minimum of 3; trimming leaves 2, which is
    // too short.
    field->SetText(" a№ ");
    EXPECT_EQ(field->Layout().characterCounter->GetText(), "4/20");
    EXPECT_EQ(field->TryGetText(/*invalidState=*/true), " A№ ");
    EXPECT_FALSE(error.IsActiveAndEnabled());

    field->SetAutoTrim(true);
    EXPECT_EQ(field->TryGetText(/*invalidState=*/true), std::nullopt);
    EXPECT_EQ(error.GetText(), "Minimum chars: 3");
}
