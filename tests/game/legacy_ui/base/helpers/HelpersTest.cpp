/*
 * Tests small UI helpers, loaded from scenes written out in the tests and then driven by frames,
 * clicks or direct calls. Some react at once, such as the countdown, while others need a step of
 * the engine before the result can be read, such as linked text and parallax. The fixture captures
 * the log all along and fails a test that ends with errors in it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "corvantis/services/ServiceLocator.h"
#include "engine/localization/Translations.h"
#include "engine/platform/Application.h"
#include "game/legacy_ui/base/helpers/AvatarImageHelper.h"
#include "game/legacy_ui/base/helpers/CountdownHelper.h"
#include "game/legacy_ui/base/helpers/FrontGround.h"
#include "game/legacy_ui/base/helpers/LinkedText.h"
#include "game/legacy_ui/base/helpers/ParallaxScrollHelper.h"
#include "game/legacy_ui/base/helpers/RegisterTypes.h"
#include "game/legacy_ui/base/helpers/TextHelper.h"
#include "game/view/avatars/TextureCameraHandler.h"
#include "generic/events/EngineEventHandler.h"
#include "support/core/LogCapture.h"
#include "support/ui/UIDriver.h"

using namespace Engine;
using namespace Generic;

namespace {

class Helpers : public testing::Test {
protected:
    Helpers() { RegisterUIHelperTypes(); }
    // Runs while the scene and the engine still exist, so errors from their own shutdown are not
    // covered. Comparing with an empty list makes a failure print the messages.
    void TearDown() override { EXPECT_EQ(log.Errors(), std::vector<std::string>()); }

    LogCapture log;
    EngineHarness engine;
    UIDriver ui{engine};
};

TEST_F(Helpers, CountdownGrowsFinerAsTimeRunsOut) {
    auto& countdown = *ui.Load(R"({"Rect": {}, "Label": {"text": "authored"}, "CountdownHelper": {"timeText": "#"}})")
                           .GetComponent<CountdownHelper>();
    // The cases run on one helper, so their order counts: the first 0 leaves the authored text
    // alone, but the later one, after other values, shows ".00". Down to 10 the time is rounded up
    // to whole seconds, 10.2 to 11. Below 10 it shows tenths, so 9.96 reads "10.0", and below 1 it
    // shows hundredths without the leading zero. A negative time or NAN clears the text.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{0, "authored"}, {10.2f, "11"}, {10, "10"}, {9.96f, "10.0"}, {1.25f, "1.3"},
                 {0.5f, ".50"},   {-3, ""},      {0, ".00"}, {NAN, ""}};
    for (const auto& c : cases) {
        countdown.SetTime(c.seconds);
        EXPECT_EQ(countdown.timeText->GetText(), c.text) << c.seconds;
    }
}

TEST_F(Helpers, LanguageButtonGoesRoundFromTheCurrentLanguage) {
    Translations::SetLanguage("Русский");
    ui.Load(R"({"Rect": {}, "Canvas": {}, "LanguageHelper": {"buttons": ["#Next"], "currentLanguageTexts": ["#Next"]},
        "children": {"Next": {"Label": {}, "ButtonHelper": {}}}})");
    // Finding the button by its text also checks that it shows the current language; the second
    // click leads back to where the round began.
    ui.ClickText("Русский");
    EXPECT_EQ(Translations::CurrentLanguage().code, "en");
    ui.ClickText("English");
    EXPECT_EQ(Translations::CurrentLanguage().code, "ru");
}

TEST_F(Helpers, LinksAreFilledAndALinkedTextWaitsForTheEndOfTheFrame) {
    EngineEventHandler::Initialize();
    SceneObject& object = ui.Load(R"({"Rect": {}, "Label": {"text": "<link=app_version></link> <link=n></link>"},
        "AppVersionTextHelper": {"texts": ["#"]}})");
    const LinkedText count{.text = object.GetComponent<Label>(), .hasTextLink = true, .countLinkId = "n"};
    const auto showing = [](std::string_view number) {
        return fmt::format("<link=app_version>{}-{}</link> <link=n>{}</link>", Application::Version(),
                           Application::PlatformName(), number);
    };
    // Neither call touches the label yet; the step writes only the later number.
    count.SetText(1);
    count.SetText(2);
    EXPECT_EQ(count.text->GetText(), showing(""));
    engine.Step();
    EXPECT_EQ(count.text->GetText(), showing("2"));

    // The label is destroyed while a text is still waiting for it, and the next step has to cope
    // with that.
    count.SetText("too late");
    DestroyImmediate(object);
    engine.Step();
}

TEST_F(Helpers, FontSizeFollowsTheHeightOfALine) {
    auto& helper = *ui.Load(R"({"Rect": {"size": 100}, "Label": {},
        "TextHelper": {"maxFontSizeSettings": true, "maxLinesCount": 2, "lineHeightToMaxFontCoefficient": 0.5}})")
                        .GetComponent<TextHelper>();
    engine.Step();
    // Two lines share a height of 100, so the size is 100 / 2 * 0.5 = 25; at a height of 40 it is
    // 10.
    EXPECT_EQ(helper.text->FontSize(), 25);
    helper.GetRectTransform().SetSize(Vec2(40));
    EXPECT_EQ(helper.text->FontSize(), 10);
    // The height can't be divided among zero lines, so the last size stays although the height
    // changes.
    helper.maxLinesCount = 0;
    helper.GetRectTransform().SetSize(Vec2(80));
    EXPECT_EQ(helper.text->FontSize(), 10);
}

TEST_F(Helpers, ParallaxFollowsOnlyTheAxisThatScrolls) {
    const auto& helper = *ui.Load(R"({"Rect": {"size": 100}, "ScrollRect": {},
        "ParallaxScrollHelper": {"scrollRect": "#", "parallax": "#Sky"},
        "children": {"Content": {"Rect": {"anchor": "Bottom", "height": 500}}, "Sky": {}}})")
                              .GetComponent<ParallaxScrollHelper>();
    // The content is 500 high in a view of 100, so it scrolls up and down: the pivot's y takes
    // over the scroll position while x stays at 0.5.
    helper.scrollRect->SetVerticalNormalizedPosition(0.25f);
    engine.Step();
    EXPECT_EQ(helper.parallax->Pivot(), Vec2(0.5f, 0.25f));
}

TEST_F(Helpers, OverlaysMoveToTheNewestFrontGroundAndStayThere) {
    using CurrentPoint = Corvantis::ServiceLocator<FrontGroundPointHelper>;
    SceneObject& root = ui.Load(R"({"children": {
        "First": {"FrontGroundPointHelper": {}, "children": {"Idle": {"active": false}}},
        "Second": {"active": false, "FrontGroundPointHelper": {}},
        "Menu": {"FrontGroundHelper": {}}}})");
    const auto find = [&root](std::string_view path) { return root.GetTransform().Find(path); };
    // Second is inactive when the scene loads, so the overlay goes to First.
    EXPECT_TRUE(find("First/Menu"));

    // Activating a point brings the overlay to it, and switching the point off does not send it
    // back, though First becomes the current point again. Idle has no FrontGroundHelper, so it
    // stays where it is.
    find("Second")->GetSceneObject().SetActive(true);
    find("Second")->GetSceneObject().SetActive(false);
    EXPECT_TRUE(find("Second/Menu"));
    EXPECT_TRUE(find("First/Idle"));
    EXPECT_EQ(CurrentPoint::Instance(), find("First")->GetComponent<FrontGroundPointHelper>());

    // Both points are active when the scene is destroyed, and neither may stay registered.
    find("Second")->GetSceneObject().SetActive(true);
    Destroy(root);
    engine.Step();
    EXPECT_EQ(CurrentPoint::Instance(), nullptr);
}

TEST_F(Helpers, SmallOnesMoveTurnAndSwitchWhatTheyName) {
    const Transform& root = ui.Load(R"({"Rect": {"size": 100}, "children": {
        "Camera": {"rotation": [0, 90, 0], "Camera": {}, "SceneCamera": {}},
        "Sign": {"StaringToCameraHelper": {}},
        "Wheel": {"Rect": {"anchor": "TopLeft", "size": 10}, "RotationTween": {"target": "#.", "rotationSpeed": 90},
                  "EnableSwitchHelper": {"reverseEnabling": ["#Spare"]}},
        "Spare": {},
        "Tip": {"Rect": {"size": 4}, "CopyTransformHelper": {"onEnable": true, "target": "#.", "destination": "#Wheel"}}}})")
                                .GetTransform();
    // Two frames of 0.25 s make half a second, in which 90 degrees a second turn the wheel by 45.
    engine.StepFrames(2, 0.25f);
    // The camera, turned by 90 degrees about y, looks along x, and the sign takes over that
    // direction.
    EXPECT_NEAR(root.Find("Sign")->Forward().x, 1, 1e-4f);
    EXPECT_NEAR(root.Find("Wheel")->LocalEulerAngles().z, 45, 0.01f);
    EXPECT_EQ(root.Find("Tip")->Position(), root.Find("Wheel")->Position());

    // A target in reverseEnabling is kept opposite to the object that names it: Spare is off while
    // Wheel is active and comes on when Wheel goes off.
    EXPECT_FALSE(root.Find("Spare")->GetSceneObject().ActiveSelf());
    root.Find("Wheel")->GetSceneObject().SetActive(false);
    EXPECT_TRUE(root.Find("Spare")->GetSceneObject().ActiveSelf());
}

TEST_F(Helpers, AvatarHoldsItsTextureOnlyWhileEnabled) {
    engine.WriteContent("Model.template.json", R"({"Camera": {}, "TextureCamera": {"targetCamera": "#"}})");
    auto& avatar = *ui.Load(R"({"Rect": {"size": 32}, "RawImage": {"enabled": false},
        "AvatarImageHelper": {"avatarImage": "#", "avatarTemplate": "Model"}})")
                        .GetComponent<AvatarImageHelper>();
    // The third pass shows that a texture given up on disabling is taken again on enabling.
    for (const bool enabled : {true, false, true}) {
        avatar.SetEnabled(enabled);
        EXPECT_EQ(avatar.avatarImage->Enabled(), enabled);
        EXPECT_EQ(GameLogic::TextureCameraHandler::HasTexture(*avatar.avatarTemplate, *avatar.avatarImage), enabled);
    }
}

}  // namespace
