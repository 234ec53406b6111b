/*
 * Checks single buttons, toggles and their groups, from the record passed to Show through to the
 * look and the events of a click. Layouts come from the JSON constants, and GroupOf wraps one of
 * them as the item of a group. Handlers append words to a shared trace, so a test compares which
 * events came and in what order. The fixture's click helpers run the engine briefly afterwards to
 * let the click take effect, and its destructor fails a test that logged an error.
 */
#include <gmock/gmock.h>

#include "infrastructure/localization/LocKeys.h"
#include "infrastructure/localization/Localization.h"
#include "infrastructure/ui/controls/UIButtonGroup.h"
#include "infrastructure/ui/controls/UIToggleGroup.h"
#include "support/widgets/WidgetStage.h"

using namespace Engine;
using namespace Infrastructure;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The authored look that a record may override: the Check icon, the caption with the key
// button_info and a white image. The two style sequences are keyed by style name and tint the
// image.
constexpr const char* BUTTON =
    R"({"Image": {}, "UILabeledButton": {"icon": "#Icon", "useAnimations": true, "customSequences": {
        "style/green": {"$type": "GraphicColorAnimationTween", "color": "#00FF00"},
        "style/default": {"$type": "GraphicColorAnimationTween", "color": "#FFFFFF"}}},
    "children": {"Icon": {"Image": {"sprite": "ui/controls/Check"}}, "Caption": {"LocalizedLabel": {"key": "button_info"}}}})";

// Mark's active state makes the toggle's look visible to the tests. The off sequence leaves out
// the active flag, which then means switching Mark off.
constexpr const char* TOGGLE = R"({"UIToggleButton": {
        "onSequence": {"$type": "SceneObjectActivationTweenCallback", "target": "#Mark", "active": true},
        "offSequence": {"$type": "SceneObjectActivationTweenCallback", "target": "#Mark"}},
    "children": {"Mark": {}}})";

// The doubled braces are literal ones for fmt. The element becomes the single child Item, from
// which the group makes as many as it shows.
std::string GroupOf(const char* layout, const char* element) {
    return fmt::format(R"({{"{}": {{}}, "GridLayoutGroup": {{}}, "children": {{"Item": {}}}}})", layout, element);
}

class ButtonsTest : public testing::Test, protected WidgetStage {
protected:
    ~ButtonsTest() override { EXPECT_THAT(log.Errors(), IsEmpty()); }

    void Click(const UILayoutWidget& widget) {
        ui.Click(widget.Root()->GetSceneObject());
        engine.Run(0.1f);
    }

    Action Noting(std::string what) {
        // Captures the text by value, as the action runs long after this call has returned.
        return [this, what] { trace += what + " "; };
    }

    /// A character for each toggle of the group, by how it looks.
    static std::string Looks(const UIToggleGroup& group) {
        std::string looks;
        for (const RectTransform* toggle : group.Root()->ActiveChildren()) {
            looks += toggle->Find("Mark")->GetSceneObject().ActiveSelf() ? 'x' : '.';
        }
        return looks;
    }

    void ClickToggle(const UIToggleGroup& group, int index) {
        ui.Click(group.Root()->ActiveChildren().at(index)->GetSceneObject());
        engine.Run(0.1f);
    }

    std::string trace;
};

}  // namespace

TEST_F(ButtonsTest, WhatARecordLeavesOutGoesBackToTheAuthoredLook) {
    const auto button = Make<UIButtonWidget>(BUTTON);
    const UILabeledButton& layout = button->Layout();
    const AssetReferenceEntry<Sprite> arrow("ui/controls/Arrow");

    // The localized label takes precedence over the plain one. The icon is passed by address, so
    // arrow has to live on while the button uses it.
    button->Show({.iconReference = &arrow,
                  .labelLocArgs = LocKeys::BUTTON_BUY,
                  .label = "Ignored",
                  .notInteractable = true,
                  .style = ButtonStyle::GREEN});
    // Long enough for the icon to load and the color tween to end.
    engine.Run(0.6f);
    EXPECT_EQ(layout.icon->GetSprite()->Name(), "Arrow");
    EXPECT_EQ(layout.label->GetText(), "Buy");
    EXPECT_FALSE(layout.button->Interactable());
    EXPECT_EQ(layout.GetComponent<Image>()->GetColor(), (Color{0, 1, 0, 1}));

    // Leaves out the icon, the style and the localized label. The icon and color must return to
    // the authored ones, the arrow be released, and the language switch must not touch the plain
    // text.
    button->Show({.label = "Plain"});
    Localization::SetLanguage("Русский", false, false);
    engine.Run(0.6f);
    EXPECT_EQ(layout.icon->GetSprite()->Name(), "Check");
    EXPECT_EQ(assets->Usages(arrow.AssetReference()), 0);
    EXPECT_EQ(layout.label->GetText(), "Plain");
    EXPECT_EQ(layout.GetComponent<Image>()->GetColor(), Color::White());

    button->Show({});
    // An empty record brings back the authored key, now in the current language.
    EXPECT_EQ(layout.label->GetText(), "Инфо");
}

TEST_F(ButtonsTest, AClickRunsTheActionAndTheEventUnlessItIsOverridden) {
    const auto button = Make<UIButtonWidget>(BUTTON);
    button->Clicked.Add([this](IButtonWidget&) { trace += "clicked "; });
    button->Show({.action = Noting("action")});
    Click(*button);
    button->SetOverrideActionOnClick([this](IButtonWidget&) { trace += "override "; });
    Click(*button);
    // The second click adds one word: the override replaces the action and the event alike.
    EXPECT_EQ(trace, "action clicked override ");

    button->Reset();
    // The action shows a new record on the very button being clicked. The rest of the click must
    // not undo it.
    button->Show({.action = [&] { button->Show({.label = "Replaced"}); }});
    Click(*button);
    EXPECT_EQ(button->Layout().label->GetText(), "Replaced");
}

TEST_F(ButtonsTest, AGroupReportsTheIndexEvenIfTheActionEmptiesIt) {
    const auto group = Make<UIButtonGroup>(GroupOf("UIGroupLayout", BUTTON));
    group->Clicked.Add([this](UIButtonWidget&, int index) { trace += fmt::format("group{} ", index); });
    group->Show(UIButtonGroup::Array::Of({{.action = Noting("first")}, {.action = [&] { group->ClearLayout(); }}}));
    (*group)[0].Clicked.Add([this](IButtonWidget&) { trace += "own "; });
    engine.Step();

    Click((*group)[0]);
    Click((*group)[1]);
    // The second action clears the group during its own click, yet the index 1 is still reported.
    // The handler added to the first element's own event leaves no trace.
    EXPECT_EQ(trace, "first group0 group1 ");
}

TEST_F(ButtonsTest, AToggleSwitchesBeforeItsClickIsReported) {
    const auto toggle = Make<UIToggleWidget>(TOGGLE);
    toggle->Toggled.Add([this](IToggleWidget&, bool isOn) { trace += isOn ? "on " : "off "; });
    toggle->Clicked.Add([this](IButtonWidget&) { trace += "clicked "; });
    toggle->Show({.isOn = true});
    // Silent, since the toggle is already on; Show with isOn raised nothing either.
    toggle->Toggle(true);
    Click(*toggle);
    EXPECT_FALSE(toggle->IsOn() || toggle->Root()->Find("Mark")->GetSceneObject().ActiveSelf());
    // The toggle is off already, but an immediate switch reports it all the same, which gives the
    // last off.
    toggle->Toggle(false, /*immediate=*/true);
    EXPECT_EQ(trace, "off clicked off ");
}

TEST_F(ButtonsTest, AToggleGroupKeepsToItsLimitsAndItsSelectionAcrossHiding) {
    const auto group = Make<UIToggleGroup>(GroupOf("UIToggleGroupLayout", TOGGLE));
    group->Toggled.Add([this](UIToggleWidget&, int index, bool selected, bool) {
        trace += fmt::format("{}{} ", selected ? '+' : '-', index);
    });
    group->Clicked.Add([this](UIToggleWidget&, int index) { trace += fmt::format("click{} ", index); });
    // Nothing has been shown yet, so there is no toggle to select.
    EXPECT_FALSE(group->Select(0));

    const SharedArray<UIToggleArgs> toggles(3);
    group->Show({.toggles = toggles});
    engine.Step();
    ClickToggle(*group, 2);
    ClickToggle(*group, 2);
    // Show selects the first toggle by itself. The first click moves the selection to 2; the
    // second changes nothing, as one toggle has to stay on, but still reports the click.
    EXPECT_EQ(trace, "+0 -0 +2 click2 click2 ");
    // The group writes the selection back into the caller's array, which is how it survives Hide
    // and the next Show.
    EXPECT_TRUE(toggles[2].isOn && !toggles[0].isOn);

    group->Hide();
    group->Show({.toggles = toggles, .notAutoSelectOnClick = true});
    ClickToggle(*group, 1);
    // With automatic selection off, the click on 1 leaves 2 selected.
    EXPECT_EQ(Looks(*group), "..x");
}

TEST_F(ButtonsTest, ANewArrayWithNewLimitsSwitchesOnlyItsOwnTogglesOn) {
    const auto group = Make<UIToggleGroup>(GroupOf("UIToggleGroupLayout", TOGGLE));
    // These limits allow an empty selection, so Show switches nothing on.
    group->Show({.toggles = SharedArray<UIToggleArgs>(3), .selectionParameters = SelectionParameters::SingleOrEmpty()});
    EXPECT_EQ(Looks(*group), "...");
    // Without limits of its own the record goes back to the default, which needs one toggle on.
    // The priority index makes that the second instead of the first.
    group->Show({.toggles = SharedArray<UIToggleArgs>(3), .prioritySelectionItemIndexes = {1}});
    EXPECT_EQ(Looks(*group), ".x.");
}
