/*
 * Draws UI scenes into an offscreen display and checks pixels read back from it, along with the
 * texts on show and those that overflow. A test loads its JSON scene, runs the engine long enough
 * for any fades and tweens to end, then draws and reads the bitmap, in which y grows upwards.
 * Colours are mostly compared with IsNear rather than exactly.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/localization/Translations.h"
#include "engine/platform/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/UITweens.h"
#include "support/render/OffscreenDisplay.h"
#include "support/ui/UIDriver.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// List has height 0 and grow 1, so it takes whatever height the other rows leave, which lets one
// sheet fit screens of differing shape. The test looks up Odd, Held, Name and Pick by name, so
// they must keep theirs.
constexpr const char* SHEET = R"({"Rect": {}, "Canvas": {}, "children": {
    "Backdrop": {"Image": {"gradient": ["#2B3560", "#1C2340"], "fillsScreen": true}},
    "Sheet": {"Column": {"padding": 20, "spacing": 14}, "children": {
        "Title": {"Label": {"text": "Every control", "fontSize": 38, "color": "#FFD75E", "outline": 0.08, "shadow": 0.08}},
        "Prose": {"Label": {"fontSize": 19, "alignment": "TopLeft", "sprites": ["ui/controls/Check"],
            "text": "Text wraps, in <color=#FF7A6B>colour</color>, <b>bold</b>, <u>underlined</u>, <size=140%>large</size>, по-русски, with a <sprite=0> sprite and a <link=n>link</link>."}},
        "Odd": {"Label": {"fontSize": 19, "alignment": "Left"}},
        "Buttons": {"Row": {"spacing": 12}, "children": {
            "Play": {"include": "ui/controls/Button", "Rect": {"width": 0, "grow": 1}, "overrides": {"Caption": {"Label": {"text": "Play"}}}},
            "Held": {"include": "ui/controls/Button", "Rect": {"width": 0, "grow": 1}, "overrides": {"Caption": {"Label": {"text": "Held"}}}},
            "Off": {"include": "ui/controls/Button", "Rect": {"width": 0, "grow": 1}, "Button": {"interactable": false},
                    "overrides": {"Caption": {"Label": {"text": "Not interactable at the moment"}}}}}},
        "Settings": {"Row": {"spacing": 12}, "children": {
            "On": {"include": "ui/controls/Toggle", "Toggle": {"isOn": true}},
            "Unset": {"include": "ui/controls/Toggle"},
            "Volume": {"include": "ui/controls/Slider", "Rect": {"grow": 1}, "Slider": {"value": 0.6}}}},
        "Fills": {"Row": {"spacing": 12}, "children": {
            "Clock": {"Rect": {"size": 56}, "Image": {"color": "#FFD75E", "radius": 28, "fillOrigin": "Clockwise", "fillAmount": 0.7}},
            "Wipe": {"Rect": {"size": 56}, "Image": {"sprite": "ui/controls/Check", "fillAmount": 0.6}},
            "Bar": {"Rect": {"height": 28, "grow": 1}, "Image": {"color": "#151B30", "radius": 14}, "children": {
                "Health": {"Rect": {"margin": 3}, "Image": {"gradient": ["#8BF09F", "#2FA857"], "radius": 11, "fillAmount": 0.75}},
                "Amount": {"Label": {"text": "75/100", "fontSize": 17, "outline": 0.1}}}}}},
        "Entry": {"Row": {"spacing": 12}, "children": {
            "Name": {"include": "ui/controls/InputField", "Rect": {"grow": 1}, "InputField": {"text": "Ostrevan"}},
            "Pick": {"include": "ui/controls/Dropdown", "Rect": {"grow": 1}, "Dropdown": {"options": ["English", "Русский", "Deutsch"]}}}},
        "List": {"Rect": {"height": 0, "grow": 1}, "Image": {"color": "#151B30", "radius": 16},
                 "ScrollRect": {"verticalScrollbar": "#Scrollbar"}, "children": {
            "Cards": {"Grid": {"columns": 3, "cellSize": [0, 170], "spacing": 10, "padding": 14}, "children": {
                "A": {"Image": {"color": "#C0564B", "radius": 12}}, "B": {"Image": {"color": "#C0564B", "radius": 12, "greyscale": true}},
                "C": {"Image": {"color": "#4B9BC0", "radius": 12, "border": 3, "borderColor": "#FFFFFF"}},
                "D": {"Image": {"color": "#00000000", "radius": 12, "border": 3, "borderColor": "#FFD75E"}},
                "E": {"Image": {"color": "#7D5BC0", "radius": 12}}, "F": {}, "G": {"Image": {"color": "#4BC08A", "radius": 12}}}},
            "Scrollbar": {"include": "ui/controls/Scrollbar"}}},
        "Pager": {"Rect": {"height": 110}, "SnapPager": {"toggleTemplate": "ui/controls/PageDot"}, "children": {
            "Pages": {"children": {
                "One": {"Image": {"color": "#39456F", "radius": 16}, "children": {"Text": {"Label": {"text": "First page"}}}},
                "Two": {"Image": {"color": "#FF0000"}}, "Three": {"Image": {"color": "#FF0000"}}}},
            "Indicator": {"Rect": {"anchor": "Bottom", "height": 30}, "Row": {"childAlignment": "Center"}}}}}}}})";

class Drawing : public testing::Test {
protected:
    // The black image comes first and so lies behind the nodes, which gives half transparent
    // colours a known base to blend with.
    void Show(const std::string& nodes) {
        ui.Load(R"({"Rect": {}, "Canvas": {}, "children": {"Black": {"Image": {"color": "#000000"}}, )" + nodes + "}}");
    }

    EngineHarness engine;
    UIDriver ui{engine};
};

}  // namespace

TEST_F(Drawing, TheSheetOfEveryControlFitsAnyScreen) {
    ui.Load(SHEET);
    // Awkward text on purpose: a byte that is not valid UTF-8, a character without a glyph, a tag
    // never closed and one cut short. The comma after \xFF matters, since a hex digit there would
    // become part of the escape.
    ui.Find<Label>("Odd").SetText("Bad byte \xFF, no glyph \u6F22, <color=#6FE08A>unclosed <b");
    engine.Step();
    for (const IVec2 size : {IVec2(540, 960), IVec2(1080, 2340), IVec2(1280, 720)}) {
        Screen::ReportSize(size);
        // The point is looked up anew for each size, since the button moves with the layout. The
        // press, the focused field and, on the tallest screen, the open dropdown put controls into
        // states that a sheet at rest would not show.
        engine.PointerDown(ui.PointOn(ui.Find("Held")).value());
        ui.Find<InputField>("Name").ActivateInputField();
        if (size.y > 2000) ui.Find<Dropdown>("Pick").Show();
        engine.Run(0.2f);

        OffscreenDisplay display;
        EXPECT_LE(display.Draw(), 12);
        display.SaveScreenshot(fmt::format("controls_{}x{}", size.x, size.y));
        EXPECT_THAT(ui.OverflowingTexts(), testing::IsEmpty());
        // The top left corner. At 1280 by 720 it lies outside the middle strip that the canvas
        // covers, so only a backdrop that fills the whole screen can colour it.
        EXPECT_TRUE(IsNear(display.ReadPixels().Pixel({1, size.y - 1}), *Color::TryParse("#2B3560")));
        // Undoes the press and the dropdown so that the next size does not start with them.
        engine.PointerUp({0, 0});
        ui.Find<Dropdown>("Pick").Hide();
    }
}

// The mask is 100 wide and Wide is 200, so {150, 50} lies on Wide but is cut off. The pie spans
// 170 to 370 by 380 to 580, and its first quarter, clockwise from the top, is the upper right one.
// Raised comes before Pie yet shows over it because of its sorting order.
TEST_F(Drawing, MasksGroupsFillsAndSortingShowInThePixels) {
    Show(R"("Mask": {"Rect": {"anchor": "BottomLeft", "size": 100}, "RectMask": {}, "CanvasGroup": {}, "children": {
                "Wide": {"Rect": {"anchor": "Left", "width": 200}, "CanvasGroup": {"alpha": 0.5}, "Image": {}}}},
            "Raised": {"Rect": {"size": 20}, "Canvas": {"overrideSorting": true, "sortingOrder": 1}, "Image": {"color": "#00FF00"}},
            "Pie": {"Rect": {"size": 200}, "Image": {"color": "#FF0000", "fillOrigin": "Clockwise", "fillAmount": 0.25}})");
    // The tween is over within the run below. Its 0.5 times Wide's own 0.5 leaves white at 0.25
    // over black: 255 × 0.25 is about 64, or #404040.
    TweenAlpha(ui.Find<CanvasGroup>("Mask"), 0.5f, 0.1f);
    engine.Run(0.2f);

    OffscreenDisplay display;
    display.Draw();
    const Bitmap pixels = display.ReadPixels();
    const struct {
        IVec2 at;
        const char* color;
        const char* where;
    } cases[] = {
        {{50, 50}, "#404040", "alphas multiply"},     {{150, 50}, "#000000", "outside the mask"},
        {{365, 575}, "#FF0000", "the first quarter"}, {{250, 530}, "#000000", "the last quarter"},
        {{275, 485}, "#00FF00", "sorted above"},
    };
    for (const auto& c : cases) EXPECT_TRUE(IsNear(pixels.Pixel(c.at), *Color::TryParse(c.color))) << c.where;
}

TEST_F(Drawing, AButtonThatCannotActIsGreyWithAllOnItUntilItCanAgain) {
    // Multiplying by a white disabledColor changes nothing, so any grey must come from
    // greyWhenNotInteractable.
    const auto button = [](const std::string& anchor) {
        return R"({"Rect": {"anchor": ")" + anchor + R"(", "size": 100}, "Image": {"color": "#FF0000"},
            "Button": {"greyWhenNotInteractable": true, "interactable": false, "colors": {"disabledColor": "#FFFFFF"}},
            "children": {"Dot": {"Rect": {"size": 40}, "Image": {"color": "#00FF00"}}}})";
    };
    Show(R"("Off": )" + button("BottomLeft") +
         R"(, "Disarmed": {"CanvasGroup": {"interactable": false}, "children": {"On": )" + button("BottomRight") +
         "}}");
    // Both buttons are loaded as not interactable. Switching this one back leaves its group as the
    // only thing that disarms it.
    ui.Find<Button>("On").SetInteractable(true);
    const auto draw = [] {
        OffscreenDisplay display;
        display.Draw();
        return display.ReadPixels();
    };
    // Black has equal channels too, so the floor of 40 keeps a button that was not drawn from
    // passing as grey.
    const auto isGrey = [](Color32 pixel) { return pixel.r == pixel.g && pixel.g == pixel.b && pixel.r > 40; };

    engine.Run(0.2f);
    Bitmap pixels = draw();
    EXPECT_TRUE(isGrey(pixels.Pixel({10, 10})));
    EXPECT_TRUE(isGrey(pixels.Pixel({50, 50}))) << "what lies on it";
    EXPECT_NE(pixels.Pixel({10, 10}), pixels.Pixel({50, 50})) << "greyed, not blotted out";
    EXPECT_TRUE(IsNear(pixels.Pixel({530, 10}), *Color::TryParse("#FF0000")))
        << "a group that disarms it greys nothing";
    EXPECT_TRUE(IsNear(pixels.Pixel({490, 50}), *Color::TryParse("#00FF00")));

    ui.Find<Button>("Off").SetInteractable(true);
    engine.Run(0.2f);
    pixels = draw();
    EXPECT_TRUE(IsNear(pixels.Pixel({10, 10}), *Color::TryParse("#FF0000")));
    EXPECT_TRUE(IsNear(pixels.Pixel({50, 50}), *Color::TryParse("#00FF00")));
}

TEST_F(Drawing, ASlicedSpriteKeepsItsBordersAndARawImageShowsItsCameraLive) {
    // A red square with a blue centre and a border of 20. Stretched as a whole to 300 it would
    // grow five times, with a red edge 100 wide, and the pixel at x 40 would be red; with the
    // border kept it is blue.
    engine.WriteContent("Frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 60" data-border="20">
        <rect width="60" height="60" fill="#f00"/><rect x="20" y="20" width="20" height="20" fill="#00f"/></svg>)");
    Show(
        R"("Frame": {"Rect": {"anchor": "BottomLeft", "size": 300}, "Image": {"sprite": "Frame", "pixelsPerUnitMultiplier": 2}},
            "View": {"Rect": {"size": 100}, "RawImage": {}})");
    auto& camera = SceneObject::Create().AddComponent<Camera>();
    // Camera and image share one texture, set once, so a new background shows in the image only if
    // Draw renders the camera again.
    camera.targetTexture = std::make_shared<RenderTexture>(IVec2(16));
    ui.Find<RawImage>("View").SetTexture(camera.targetTexture);

    OffscreenDisplay display;
    for (const Color color : {Color{0, 1, 0, 1}, Color::White()}) {
        camera.backgroundColor = color;
        display.Draw();
        EXPECT_TRUE(IsNear(display.ReadPixels().Pixel({270, 480}), color));
    }
    EXPECT_TRUE(IsNear(display.ReadPixels().Pixel({7, 150}), {1, 0, 0, 1}));
    EXPECT_TRUE(IsNear(display.ReadPixels().Pixel({40, 150}), {0, 0, 1, 1}));
}

TEST_F(Drawing, ACanvasInTheWorldIsDrawnWhereItsCameraSeesIt) {
    // From 10 away, a 90 degree view spans 20 metres over 960 pixels. The bar's centre at 2, 5 is
    // thus 96 pixels right and 240 up, and 200 by 100 at a scale of 0.01 makes 2 by 1 metres, or
    // 96 by 48 pixels.
    ui.Load(R"({"children": {"Eye": {"position": [0, 0, -10], "Camera": {"isMain": true, "fieldOfView": 90}},
        "Bar": {"Rect": {"size": [200, 100]}, "position": [2, 5, 0], "scale": 0.01, "Canvas": {"mode": "World"}, "Image": {}}}})");
    OffscreenDisplay display;
    display.Draw();

    // 48 pixels to the metre.
    EXPECT_TRUE(IsNear(display.ReadPixels().Pixel({270 + 96 + 45, 480 + 240 + 21}), Color::White()));
    // Half the bar's width is 48 pixels, so 45 was inside and 51 is just outside.
    EXPECT_TRUE(IsNear(display.ReadPixels().Pixel({270 + 96 + 51, 480 + 240}), Color::Black()));
}

TEST_F(Drawing, ALabelFollowsTheLanguageAndReportsWhatCannotFit) {
    engine.WriteContent("texts/Test.json", R"({"label_test": {"en": "Go", "ru": "Достопримечательность"}})");
    Show(R"("Word": {"Rect": {"size": [60, 30]}, "LocalizedLabel": {"key": "label_test"}})");

    Translations::SetLanguage("English");
    EXPECT_THAT(ui.Texts(), ElementsAre("Go"));
    EXPECT_THAT(ui.OverflowingTexts(), testing::IsEmpty());
    // One word of 21 letters has no space to wrap at and cannot fit into 60 units, so the report
    // names the node and quotes its text.
    Translations::SetLanguage("Русский");
    EXPECT_THAT(ui.OverflowingTexts(), ElementsAre(testing::HasSubstr("Word: \"Достопримечательность\"")));
}
