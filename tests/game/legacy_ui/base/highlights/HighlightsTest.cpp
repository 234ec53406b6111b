/*
 * Checks the highlight, blinking and progress helpers by loading small UI trees from JSON and
 * reading back what they show. The fixture registers the component types first, since the JSON
 * names them. Tests call a helper directly, step the engine where time matters, and compare active
 * children, scale, colour, fill or text.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/legacy_ui/base/highlights/BlinkingHighlightHelper.h"
#include "game/legacy_ui/base/highlights/OnOffHighlightHelper.h"
#include "game/legacy_ui/base/highlights/ProgressBarHelper.h"
#include "game/legacy_ui/base/highlights/ProgressTextHelper.h"
#include "game/legacy_ui/base/highlights/RegisterTypes.h"
#include "support/ui/UIDriver.h"

using namespace Engine;
using namespace Generic;

namespace {

class Highlights : public testing::Test {
protected:
    Highlights() { RegisterHighlightTypes(); }

    template <class T>
    T& Load(std::string_view json) {
        return Require(ui.Load(json).GetComponent<T>());
    }

    // Joins the names of direct children whose own active flag is set, in child order, so a hidden
    // parent does not empty the result.
    static std::string ActiveChildren(const Component& parent) {
        std::string names;
        for (const Transform* child : parent.GetTransform().Children()) {
            if (child->GetSceneObject().ActiveSelf()) names += child->Name();
        }
        return names;
    }

    EngineHarness engine;
    UIDriver ui{engine};
};

TEST_F(Highlights, LookSwitchAndHidingAreIndependent) {
    auto& control = Load<OnOffHighlightHelper>(R"({"Rect": {}, "OnOffHighlightHelper": {
        "highlighted": ["#Lit"], "faded": ["#Dim"], "on": ["#On"], "off": ["#Off"],
        "handleHighlightSize": true, "fadedSize": 0.5, "highlightedSize": 2},
        "children": {"Lit": {}, "Dim": {}, "On": {}, "Off": {}}})");
    EXPECT_EQ(ActiveChildren(control), "DimOff");
    EXPECT_EQ(control.GetTransform().LocalScale(), Vec3(0.5f));

    control.Hide();
    // Highlighting a hidden control must not reveal it, yet Show then finds the new look and size
    // already in place.
    control.Highlight();
    EXPECT_FALSE(control.GetSceneObject().ActiveSelf());
    control.Show();
    EXPECT_TRUE(control.GetSceneObject().ActiveSelf());
    EXPECT_EQ(ActiveChildren(control), "LitOff");
    EXPECT_EQ(control.GetTransform().LocalScale(), Vec3(2));

    control.On();
    // Lit is switched off by hand while the control still counts as highlighted, so the repeated
    // call leaves it off.
    control.highlighted[0]->SetActive(false);
    control.Highlight();
    EXPECT_EQ(ActiveChildren(control), "On") << "an unchanged look is not applied again";
}

TEST_F(Highlights, BlinksAsOftenAsAskedAndEndsFaded) {
    auto& light = Load<BlinkingHighlightHelper>(
        R"({"Rect": {}, "BlinkingHighlightHelper": {"blinkingHighlightDuration": 0.625, "blinkingFadeDuration": 0.25}})");
    // Samples at 0.25 to 2.5 seconds. A cycle takes 0.625 + 0.25 = 0.875, so lit spans begin at 0,
    // 0.875 and 1.75, and the last one covers three samples. This needs time left over from one
    // phase to count toward the next.
    const auto watch = [&] {
        std::string frames;
        for (int i = 0; i < 10; ++i) {
            engine.Step(0.25f);
            frames += light.IsHighlighted() ? '#' : '.';
        }
        return frames;
    };
    // A count of 0 blinks without end, like the endless flag, which overrides a count of 1.
    const struct {
        int count;
        bool endless;
        const char* frames;
    } cases[] = {{1, false, "##........"}, {2, false, "##.##....."}, {1, true, "##.##.###."}, {0, false, "##.##.###."}};
    for (const auto& c : cases) {
        light.blinkingCount = c.count;
        light.infinityBlinking = c.endless;
        light.ShowAndEnableBlinking();
        EXPECT_EQ(watch(), c.frames) << c.count;
    }

    // The last case blinks without end, so ten faded frames show that Hide stops it and Show does
    // not resume it.
    light.Hide();
    light.Show();
    EXPECT_EQ(watch(), "..........");
}

TEST_F(Highlights, BarKeepsWhatItWasToldBeforeWakingAndLightsOnlyAtItsEnds) {
    auto& bar = Load<ProgressBarHelper>(R"({"Rect": {}, "active": false, "ProgressBarHelper": {
        "fillingBar": "#Fill", "barIndent": "#Indent", "gradient": ["#000000", "#FFFFFF"],
        "fullBarHighlight": "#Full", "emptyBarHighlight": "#Empty"}, "children": {
        "Indent": {"Image": {}}, "Fill": {"Image": {}}, "Full": {"HighlightHelper": {}}, "Empty": {"HighlightHelper": {}}}})");
    // Set while the bar is inactive, 1 of 4 must survive until waking. The gradient from black to
    // white then gives a red of 0.25.
    bar.SetProgress(1, 4);
    bar.GetSceneObject().SetActive(true);
    EXPECT_FLOAT_EQ(bar.fillingBar->GetColor().r, 0.25f);
    EXPECT_FLOAT_EQ(bar.barIndent->FillAmount(), 0.29f);

    // The ends are exact: 0.999999 is not full, and 7 of 5 is cut to 1. With a maximum of 0, a
    // current 0 is full rather than empty, while -1 fills nothing and lights neither end.
    const struct {
        float current, maximum, fill;
        bool full, empty;
    } cases[] = {{0, 5, 0, false, true},
                 {0.999999f, 1, 0.999999f, false, false},
                 {7, 5, 1, true, false},
                 {-1, 0, 0, false, false},
                 {0, 0, 1, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}/{}", c.current, c.maximum));
        bar.SetProgress(c.current, c.maximum);
        EXPECT_EQ(bar.fillingBar->FillAmount(), c.fill);
        EXPECT_EQ(bar.fullBarHighlight->IsHighlighted(), c.full);
        EXPECT_EQ(bar.emptyBarHighlight->IsHighlighted(), c.empty);
    }
}

TEST_F(Highlights, TextShowsCountsInTheColoursAndAffixesOfTheirProgress) {
    // Red marks no progress, blue partial and green complete; the maximum shares that colour
    // unless useRequirementColor is set. The ~ appears only on the partial count, the ! only once
    // the maximum is reached. Clamping turns 7 of -2 into 0, and the last case replaces just the
    // text inside link n.
    const struct {
        const char* options;
        int current, required;
        const char* text;
    } cases[] = {
        {"", 1, 2, "<color=#0000FFFF>~1</color><color=#0000FFFF>/2</color>"},
        {R"(, "useRequirementColor": true)", 0, 2, "<color=#FF0000FF>0</color><color=#FFFFFFFF>/2</color>"},
        {R"(, "clamp": true)", 7, 5, "<color=#00FF00FF>5</color><color=#00FF00FF>/5!</color>"},
        {R"(, "clamp": true, "hideMaxValue": true)", 7, -2, "<color=#00FF00FF>0</color>"},
        {R"(, "hideCurrentValue": true, "emptyIfRequiredZero": true)", 3, 0, "<color=#FF0000FF>0</color>"},
        {R"(, "hideMaxValue": true, "pasteIntoText": true, "linkId": "n")", 4, 3,
         "Have <link=n><color=#00FF00FF>4</color></link>."},
    };
    for (const auto& c : cases) {
        // The options are spliced in after the helper's last member, hence their leading commas,
        // and the added braces close the helper and the root.
        auto& progress = Load<ProgressTextHelper>(std::string(R"({"Rect": {}, "active": false,
            "Label": {"text": "Have <link=n>?</link>."}, "ProgressTextHelper": {"progressText": "#",
            "currentValueColor": {"emptyColor": "#FF0000", "gradient": "#0000FF", "fillColor": "#00FF00"},
            "currentValuePrefixPostfix": {"prefix": "~"}, "maxValuePrefixPostfix": {"fillPostfix": "!"})") +
                                                  c.options + "}}");
        progress.SetProgress(c.current, c.required);
        progress.GetSceneObject().SetActive(true);
        EXPECT_EQ(progress.progressText->GetText(), c.text) << c.options;
    }
}

}  // namespace
