/*
 * Loads the shared UI templates and icons from the game's content and checks them for errors in
 * the log, texts too long for their place in some language, and icons that come out blank. One
 * test wakes each template in the folder, one lays out a sample screen and goes through the
 * languages, and one draws the icons on a grid. The last two also save screenshots, which are
 * there to be looked at and are not compared with anything here.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/localization/Translations.h"
#include "engine/ui/graphics/Image.h"
#include "game/legacy_ui/base/helpers/RegisterTypes.h"
#include "infrastructure/ui/controls/RegisterTypes.h"
#include "support/core/LogCapture.h"
#include "support/render/OffscreenDisplay.h"
#include "support/ui/UIDriver.h"

using namespace Engine;
using testing::IsEmpty;

namespace {

// A sample screen that sets many shared templates side by side. An include brings in a template,
// and overrides reach the parts inside it by name, so renaming a part in a template also means
// changing its overrides here. Labels given a key change with the language, while those given a
// text, such as "12450", stay the same. Some controls appear in variants from different folders,
// such as the tab from widgets, helpers and buttons, so that their looks can be compared in one
// picture.
constexpr const char* SHEET = R"({"Rect": {}, "Canvas": {}, "children": {
    "Backdrop": {"include": "ui/common/Backdrop"},
    "Logo": {"include": "ui/common/Icon", "Rect": {"anchor": "TopLeft", "size": [300, 100], "margin": 12}, "Image": {"sprite": "icons/Logo"}},
    "Coins": {"include": "ui/common/ResourceCounter", "Rect": {"anchor": "TopRight", "margin": [88, 20]},
              "overrides": {"Amount": {"LocalizedLabel": {"text": "12450"}}}},
    "Settings": {"include": ["ui/common/buttons/Square", "ui/common/helpers/Button"], "Rect": {"anchor": "TopRight", "margin": [16, 12]},
                 "children": {"Marker": {"include": "ui/common/Marker"}}},
    "Banner": {"include": "ui/common/Banner", "Rect": {"anchor": "Top", "margin": 116},
               "overrides": {"Title": {"LocalizedLabel": {"key": "attention"}}}},
    "Window": {"include": "ui/common/Window", "Rect": {"margin": [0, 110, 0, 0]}, "overrides": {
        "Dimmer": {"active": false},
        "Container": {"Rect": {"height": 620}},
        "Title": {"LocalizedLabel": {"key": "settings_header"}},
        "Body": {"Column": {"spacing": 12}, "children": {
            "Cards": {"Row": {"spacing": 12}, "children": {
                "Hero": {"include": "ui/common/helpers/Card", "HighlightHelper": {"isHighlighted": true}, "children": {
                    "Portrait": {"include": "ui/common/IconFrame", "Rect": {"anchor": "Top", "size": 116, "margin": 12},
                                 "overrides": {"Icon": {"Image": {"sprite": "icons/characters/Ilvane"}}}},
                    "Level": {"include": "ui/common/Badge", "Rect": {"anchor": "TopLeft", "margin": 5}, "overrides": {"Text": {"LocalizedLabel": {"text": "12"}}}},
                    "Health": {"include": "ui/common/ProgressBar", "Rect": {"anchor": "Bottom", "margin": 12},
                               "overrides": {"Fill": {"Image": {"fillAmount": 0.7}}, "Text": {"LocalizedLabel": {"text": "70/100"}}}}}},
                "List": {"include": "ui/common/ScrollView", "Rect": {"width": 0, "grow": 1}, "overrides": {"Content": {"Column": {"spacing": 8}, "children": {
                    "Stat": {"include": "ui/common/StatRow", "overrides": {"Name": {"LocalizedLabel": {"key": "button_max_upgrade"}},
                             "Value": {"LocalizedLabel": {"text": "24 <color=#8CF08A>+6</color>"}}}},
                    "Line": {"include": "ui/common/Divider"},
                    "Prose": {"include": "ui/common/text/Body", "LocalizedLabel": {"text": "Body text wraps when it is too long."}},
                    "Wait": {"include": "ui/common/helpers/Spinner"}}}}}}},
            "Options": {"Row": {"spacing": 10, "childAlignment": "Left"}, "children": {
                "On": {"include": "ui/common/helpers/Toggle", "ToggleHelper": {"isOn": true}},
                "Off": {"include": "ui/common/widgets/Toggle"},
                "Dot": {"include": "ui/common/helpers/PageDot"},
                "Volume": {"include": "ui/common/Slider", "Rect": {"grow": 1}, "Slider": {"value": 0.6}}}},
            "Buttons": {"Grid": {"columns": 2, "cellSize": [0, 66], "spacing": [12, 14]}, "children": {
                "Plain": {"include": "ui/common/widgets/LabeledButton", "overrides": {"Caption": {"LocalizedLabel": {"key": "button_info"}}}},
                "Gold": {"include": "ui/common/buttons/Gold", "overrides": {"Caption": {"LocalizedLabel": {"key": "button_quick_play"}}, "Icon": {"active": true}}},
                "Blue": {"include": "ui/common/buttons/Blue", "overrides": {"Caption": {"LocalizedLabel": {"key": "button_swap"}}}},
                "Red": {"include": "ui/common/buttons/Red", "overrides": {"Caption": {"LocalizedLabel": {"key": "button_remove"}}}}}},
            "Prices": {"Row": {"spacing": 12}, "children": {
                "Dear": {"include": ["ui/common/buttons/Priced", "ui/common/helpers/Button"], "ButtonHelper": {"interactable": false},
                         "overrides": {"Caption": {"LocalizedLabel": {"key": "button_buy"}}, "Amount": {"LocalizedLabel": {"text": "9000", "color": "#FF7A7A"}}}},
                "Cheap": {"include": "ui/common/buttons/Priced",
                          "overrides": {"Caption": {"LocalizedLabel": {"key": "button_upgrade"}}, "Amount": {"LocalizedLabel": {"text": "150"}}}}}}}}}},
    "Tabs": {"Rect": {"anchor": "Bottom", "height": 100}, "Grid": {"columns": 3, "cellSize": [0, 100]}, "children": {
        "Squad": {"include": "ui/common/widgets/Tab", "overrides": {"Icon": {"Image": {"sprite": "icons/ui/TabSquad"}}, "Caption": {"LocalizedLabel": {"text": "Squad"}}}},
        "Map": {"include": "ui/common/helpers/Tab", "HighlightHelper": {"isHighlighted": true},
                "overrides": {"Icon": {"Image": {"sprite": "icons/ui/TabMap"}}, "Caption": {"LocalizedLabel": {"text": "Map"}}}},
        "Spells": {"include": "ui/common/buttons/Tab", "overrides": {"Icon": {"Image": {"sprite": "icons/ui/TabSpells"}}, "Caption": {"LocalizedLabel": {"text": "Spells"}}}}}}}})";

class SharedLook : public testing::Test {
protected:
    SharedLook() {
        // The sheet mixes templates from the helpers and the widgets folders, so both groups of
        // types are registered before content is loaded.
        Generic::RegisterUIHelperTypes();
        Infrastructure::RegisterUIWidgetControlsTypes();
    }
    // EveryTemplateLoadsAndWakes expects nothing of the objects it creates, so this look at the
    // log is what fails it when a template reports an error.
    void TearDown() override { EXPECT_THAT(log.Errors(), IsEmpty()); }

    // Comes first, so that it also catches errors logged while the engine and the driver start.
    LogCapture log;
    EngineHarness engine;
    UIDriver ui{engine};
};

TEST_F(SharedLook, EveryTemplateLoadsAndWakes) {
    const auto files = Content::Files("ui/common");
    // An empty list would let the loop pass without loading anything.
    ASSERT_FALSE(files.empty());
    // Creates all of them before the single step, so that the frame runs with every template
    // present.
    for (const ContentFile& file : files) Instantiate(Content::Load<Template>(file.key).Root());
    engine.Step();
}

TEST_F(SharedLook, TextsFitInEveryLanguage) {
    // The display stands before the scene is loaded, so the layout is made for a narrow upright
    // screen.
    OffscreenDisplay display({810, 1440});
    ui.Load(SHEET);
    // The sheet stays loaded throughout, so its labels have to follow each change of language. The
    // two frames let the new texts and the layout settle before they are measured.
    for (const Language& language : Translations::Table().Languages()) {
        Translations::SetLanguage(language.name);
        engine.StepFrames(2);
        EXPECT_THAT(ui.OverflowingTexts(), IsEmpty());
        // The language code in the name keeps the pictures from overwriting each other.
        display.SaveScreenshot("kit_templates_" + language.code);
    }
}

TEST_F(SharedLook, EveryIconDrawsSomething) {
    OffscreenDisplay display({1600, 1120});
    // At one unit per pixel a row holds 15 icons: 24 of padding, 15 * 96 for the cells and 14 * 9
    // for the gaps make 1590 of the 1600. Ten rows take 1065 of the 1120, so the picture has room
    // for 150 icons.
    Transform& sheet = ui.Load(R"({"Rect": {}, "Canvas": {"mode": "Pixels"}, "Image": {"color": "#3D3490"},
        "Grid": {"cellSize": 96, "spacing": 9, "padding": 12}})")
                           .GetTransform();
    for (const ContentFile& file : Content::Files("icons")) {
        const Sprite& icon = Sprite::Find(file.key);
        const Bitmap pixels = icon.Rasterize(48);
        // A single pixel more than half opaque is enough; an icon with only faint traces fails
        // just like an empty one.
        EXPECT_TRUE(std::ranges::any_of(pixels.Pixels(), [](Color32 pixel) { return pixel.a > 128; })) << file.key;
        // Placed on the sheet for the screenshot alone, as the check above reads the bitmap and
        // not the display.
        RectTransform::Create(file.key, &sheet).GetSceneObject().AddComponent<Image>().SetSprite(&icon);
    }
    engine.Step();
    display.SaveScreenshot("kit_icons");
}

}  // namespace
