/*
 * Tests buttons and toggle groups, mostly by clicking them in a small loaded scene. Listeners
 * append short marks to one string, and Heard hands it out and clears it, so an expectation covers
 * just what happened since the last one and also fixes the order of the events. The tests cover
 * which events a blocked button still sends, how the listed graphics take on the button's state,
 * and how a group keeps its toggles in step.
 */
#include <gtest/gtest.h>

#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "game/legacy_ui/base/buttons/ButtonHelper.h"
#include "game/legacy_ui/base/buttons/RegisterTypes.h"
#include "game/legacy_ui/base/buttons/ToggleGroupHelper.h"
#include "game/legacy_ui/base/buttons/ToggleHelper.h"
#include "support/ui/UIDriver.h"

using namespace Engine;
using namespace Generic;

namespace {

class Buttons : public testing::Test {
protected:
    Buttons() { RegisterButtonTypes(); }

    void Note(Event<>& event, std::string name) {
        event.Add([this, name] { _heard += name + " "; });
    }
    std::string Heard() { return std::exchange(_heard, ""); }

    /// Toggles "A", "B" and "C", all off in content.
    ToggleGroupHelper& LoadGroup() {
        engine.WriteContent("Option.template.json", R"({"Rect": {"size": 80}, "Image": {},
            "OnOffHighlightHelper": {}, "ToggleHelper": {"onOffHelper": "#"}})");
        SceneObject& root = ui.Load(R"({"Rect": {}, "Canvas": {}, "Row": {}, "ToggleGroupHelper": {}, "children": {
            "A": {"include": "Option", "ToggleHelper": {"group": "#"}},
            "B": {"include": "Option", "ToggleHelper": {"group": "#"}},
            "C": {"include": "Option", "ToggleHelper": {"group": "#"}}}})");
        // The listeners are added before the first step, so the group's own choice of a first
        // toggle is heard too, as "A+".
        for (ToggleHelper* toggle : root.GetComponentsInChildren<ToggleHelper>()) {
            toggle->OnValueChanged.Add([this, toggle](bool on) { _heard += toggle->Name() + (on ? "+" : "-"); });
        }
        engine.Step();
        return *root.GetComponent<ToggleGroupHelper>();
    }

    EngineHarness engine;
    UIDriver ui{engine};

private:
    std::string _heard;
};

// The button's own flag swaps down, up and click for their NotInteractive twins and drops Clicked.
// A blocked CanvasGroup above the button drops only Clicked, so the other three go on as usual.
TEST_F(Buttons, EventsGoByTheButtonsOwnFlag) {
    ui.Load(R"({"Rect": {}, "Canvas": {}, "CanvasGroup": {}, "children": {"Go": {"Image": {}, "ButtonHelper": {}}}})");
    auto& button = ui.Find<ButtonHelper>("Go");
    Note(button.Clicked, "plain");
    Note(button.OnDownEvent, "down");
    Note(button.OnUpEvent, "up");
    Note(button.OnClickEvent, "click");
    Note(button.OnDownEvent_NotInteractive, "no-down");
    Note(button.OnUpEvent_NotInteractive, "no-up");
    Note(button.OnClickEvent_NotInteractive, "no-click");

    ui.Click("Go");
    EXPECT_EQ(Heard(), "down up plain click ");

    button.SetInteractable(false);
    ui.Click("Go");
    EXPECT_EQ(Heard(), "no-down no-up no-click ");

    button.SetInteractable(true);
    button.GetComponentInParent<CanvasGroup>()->SetInteractable(false);
    ui.Click("Go");
    EXPECT_EQ(Heard(), "down up click ");
}

TEST_F(Buttons, EveryListedGraphicFollowsTheState) {
    // The null in the list must be passed over. Tinted is a label, yet it is listed for the sprite
    // change as well, and its tint must still come out right.
    ui.Load(R"({"Rect": {}, "Canvas": {}, "children": {"Go": {"Image": {}, "ButtonHelper": {
        "colors": {"disabledColor": "#FF0000"}, "extraTargetGraphics": ["#Extra", null],
        "colorTintTransitions": [{"colorBlock": {"disabledColor": "#0000FF"}, "targetGraphics": ["#Tinted"]}],
        "spriteStateTransitions": [{"spriteState": {"disabledSprite": "icons/ui/Lock"}, "targetGraphics": ["#Swapped", "#Tinted"]}]},
        "children": {"Extra": {"Image": {}}, "Tinted": {"Label": {}}, "Swapped": {"Image": {}}}}}})");
    auto& button = ui.Find<ButtonHelper>("Go");
    const auto& swapped = ui.Find<Image>("Swapped");

    button.SetInteractable(false);
    // Gives the tints time to reach their final colour.
    engine.Run(0.2f);
    EXPECT_EQ(ui.Find<Image>("Go").Tint(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(ui.Find<Image>("Extra").Tint(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(ui.Find<Graphic>("Tinted").Tint(), (Color{0, 0, 1, 1}));
    EXPECT_NE(swapped.OverrideSprite(), nullptr);

    button.Hide();
    button.SetInteractable(true);
    EXPECT_NE(swapped.OverrideSprite(), nullptr) << "nothing changes while it is inactive";
    button.Show();
    EXPECT_EQ(swapped.OverrideSprite(), nullptr);
}

TEST_F(Buttons, GroupKeepsExactlyOneToggleOn) {
    ToggleGroupHelper& group = LoadGroup();
    EXPECT_EQ(Heard(), "A+");

    ui.Click("B");
    EXPECT_EQ(Heard(), "A-B+");
    // A click on the toggle that is already on can't switch it off, but its listeners are told
    // again.
    ui.Click("B");
    EXPECT_EQ(Heard(), "B+");
    EXPECT_TRUE(ui.Find<OnOffHighlightHelper>("B").IsOn());

    // No event is sent, yet the group still switches B off, so that only C is on.
    ui.Find<ToggleHelper>("C").SetIsOnWithoutNotify(true);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(group.ActiveToggles(), std::vector{&ui.Find<ToggleHelper>("C")});
    EXPECT_FALSE(ui.Find<OnOffHighlightHelper>("B").IsOn());

    // With the active toggle gone, the group falls back on A, this time with an event.
    DestroyImmediate(ui.Find("C"));
    EXPECT_EQ(Heard(), "A+");

    // This call may leave the group with no toggle on, although a click may not.
    group.SetAllTogglesOff();
    EXPECT_EQ(Heard(), "A-");
    EXPECT_FALSE(group.AllowSwitchOff());
}

TEST_F(Buttons, OnlyEnabledTogglesAreMembers) {
    ToggleGroupHelper& group = LoadGroup();
    auto& b = ui.Find<ToggleHelper>("B");
    // While disabled, B is outside the group, so switching it on leaves A on, and the group
    // refuses to be told of it. Enabling brings B in already on, and A has to give way.
    b.SetEnabled(false);
    b.SetIsOn(true);
    EXPECT_EQ(Heard(), "A+B+");
    EXPECT_THROW(group.NotifyToggleOn(&b), ArgumentException);
    b.SetEnabled(true);
    EXPECT_EQ(Heard(), "A-");

    // While the group is disabled, C can be on next to B. B was enabled anew above and C has been
    // enabled since loading, so C counts as the earlier one and B goes off.
    group.SetEnabled(false);
    ui.Click("C");
    group.SetEnabled(true);
    EXPECT_EQ(Heard(), "C+B-") << "of two that are on, the one enabled first stays";
}

}  // namespace
