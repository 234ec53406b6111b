/*
 * Drives the UI controls with simulated pointer and keyboard input and checks the events, texts
 * and positions that follow. Most tests load a small JSON scene through the fixture, which also
 * logs the name of each button clicked, then find a control by name and step the engine so that
 * input, fades, scrolling and layout take effect. Screen y grows upwards. A scene has to be loaded
 * before its nodes can be found, and input often needs a frame or more to show its result.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/SnapPager.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Label.h"
#include "runtime/core/Text.h"
#include "support/ui/UIDriver.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 MIDDLE{270, 480};

// Writes down the pointer events that reach its object, so that one string comparison checks both
// which came and in what order.
struct Recorder final : Component, IPointerDownHandler, IPointerUpHandler, IDragHandler {
    std::string heard;

    void OnPointerDown(const PointerEventData&) override { heard += "down "; }
    void OnPointerUp(const PointerEventData&) override { heard += "up "; }
    void OnBeginDrag(const PointerEventData&) override { heard += "begin "; }
    void OnDrag(const PointerEventData&) override { heard += "drag "; }
    void OnEndDrag(const PointerEventData&) override { heard += "end "; }
};

class Controls : public testing::Test {
protected:
    /// Shows these nodes on a canvas, and has every button report its clicks.
    void Show(const std::string& nodes) {
        SceneObject& root = ui.Load(R"({"Rect": {}, "Canvas": {}, "children": {)" + nodes + "}}");
        // Only buttons present at load are hooked up. This listener is added before any that a
        // test adds, so the name is recorded even if a later listener destroys the button.
        for (Button* button : root.GetComponentsInChildren<Button>(true)) {
            button->Clicked.Add([this, button] { clicks.push_back(button->Name()); });
        }
        engine.Step();
    }

    /// A list 400 high, of buttons 100 high: "Item0" and so on.
    static std::string List(int count, std::string_view name = "List") {
        // The content is a column, so its height is count times 100: List(10) gives 1000 in a view
        // of 400, which leaves 600 to scroll, while List(2) fits.
        std::string items;
        for (int i = 0; i < count; ++i) {
            items += fmt::format(R"({}"Item{}": {{"Rect": {{"height": 100}}, "Image": {{}}, "Button": {{}}}})",
                                 i ? "," : "", i);
        }
        return fmt::format(R"("{}": {{"Rect": {{"height": 400}}, "ScrollRect": {{}},
            "children": {{"Content": {{"Column": {{}}, "children": {{{}}}}}}}}})",
                           name, items);
    }

    // Declared before the engine so that it outlives it, as the click listeners append here. The
    // driver comes last because it is built from the engine.
    std::vector<std::string> clicks;
    EngineHarness engine;
    UIDriver ui{engine};
};

}  // namespace

TEST_F(Controls, AButtonClicksOnlyWhenReleasedOnItWhileInteractable) {
    Show(R"("Group": {"CanvasGroup": {}, "children": {"Ok": {"include": "ui/controls/Button"}}})");
    auto& button = ui.Find<Button>("Ok");
    // The fades checked below must finish even so, which means that they run on unscaled time.
    Time::SetTimeScale(0);

    engine.PointerDown(MIDDLE);
    engine.Run(0.2f);
    EXPECT_EQ(button.TargetGraphic()->Tint(), button.Colors().pressedColor);
    engine.PointerUp({10, 10});
    button.SetInteractable(false);
    ui.Click("Ok");
    button.SetInteractable(true);
    ui.Find<CanvasGroup>("Group").SetInteractable(false);
    ui.Click("Ok");
    engine.Run(0.2f);
    EXPECT_EQ(button.TargetGraphic()->Tint(), button.Colors().disabledColor);
    EXPECT_THAT(clicks, IsEmpty());

    ui.Find<CanvasGroup>("Group").SetInteractable(true);
    // Press and release arrive together but are handed out on separate frames, so the click is due
    // only after the second step. Return then clicks again, as the button is still selected.
    Input::ReportPointer({.kind = PointerInput::Kind::Down, .position = MIDDLE});
    Input::ReportPointer({.kind = PointerInput::Kind::Up, .position = MIDDLE});
    engine.Step();
    EXPECT_THAT(clicks, IsEmpty()) << "whoever polls the input sees the press first";
    engine.Step();
    engine.TapKey(Key::Return);
    EXPECT_THAT(clicks, ElementsAre("Ok", "Ok"));
}

TEST_F(Controls, ACrossFadeRunsEvenlyAndLeavesTheColourAlone) {
    auto& graphic = SceneObject::Create().AddComponent<Graphic>();
    graphic.SetColor({1, 1, 1, 0.5f});
    graphic.CrossFadeColor({0, 0, 0, 0}, 1, true, true);
    engine.Step(0.5f);
    EXPECT_EQ(graphic.Tint(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(graphic.GetColor(), (Color{1, 1, 1, 0.5f}));
}

// The panel comes after the button and covers it. The label comes last of all but lets the pointer
// through, as the final click shows.
TEST_F(Controls, APanelBlocksWhatLiesUnderItUnlessThatSortsAbove) {
    Show(
        R"("Ok": {"include": "ui/controls/Button"}, "Panel": {"Image": {}, "CanvasGroup": {}}, "Note": {"Label": {"text": "Hi"}})");
    SceneObject& button = ui.Find("Ok");
    EXPECT_THROW(ui.Click(button), InvalidOperationException);
    engine.Click(MIDDLE);

    // A canvas of its own sorts the button above the panel, but the pointer finds it there only
    // once that canvas has a raycaster.
    auto& canvas = button.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(1);
    engine.Click(MIDDLE);
    EXPECT_THAT(clicks, IsEmpty()) << "it has no raycaster yet";
    button.AddComponent<GraphicRaycaster>();
    engine.Click(MIDDLE);

    // Without its canvas the button is back under the panel. Of the click just before, the Return
    // key and the click after, only one may count.
    DestroyImmediate(canvas);
    engine.TapKey(Key::Return);
    engine.Click(MIDDLE);
    EXPECT_THAT(clicks, ElementsAre("Ok"));
    ui.Find<CanvasGroup>("Panel").SetBlocksRaycasts(false);
    engine.Click(MIDDLE);
    EXPECT_THAT(clicks, ElementsAre("Ok", "Ok"));
}

// Button and Toggle sit on one object. The button's listener destroys that object in mid-click, so
// the toggle must stay silent, and the next click has to reach the button underneath.
TEST_F(Controls, AControlMayBeDestroyedInItsOwnClick) {
    Show(R"("Below": {"include": "ui/controls/Button"}, "Doomed": {"include": "ui/controls/Button", "Toggle": {}})");
    const Handle<Button> button = ui.Find<Button>("Doomed");
    ui.Find<Toggle>("Doomed").ValueChanged.Add([](bool) { ADD_FAILURE() << "a destroyed handler was called"; });
    button->Clicked.Add([button] { DestroyImmediate(button->GetSceneObject()); });

    engine.Click(MIDDLE);
    engine.Run(0.2f);
    engine.Click(MIDDLE);
    EXPECT_THAT(clicks, ElementsAre("Doomed", "Below"));
}

// The pressed object gets its end event both when all input is released and when it is switched
// off in mid-drag. The order differs: up before end on a release, end before up on going inactive.
TEST_F(Controls, ADragStaysWithThePressedObjectAndAlwaysEnds) {
    Show(R"("Pad": {"Graphic": {}})");
    SceneObject& pad = ui.Find("Pad");
    auto& recorder = pad.AddComponent<Recorder>();

    engine.PointerDown(MIDDLE, 0);
    // Too short a move to start a drag, so nothing is heard; the later move of 50 brings begin and
    // drag together.
    engine.PointerMove(MIDDLE + 2.f, 0);
    Show(R"("Cover": {"Image": {}})");
    engine.PointerMove(MIDDLE + 50.f, 0);
    Input::ReleaseAll();
    engine.Step();
    EXPECT_EQ(std::exchange(recorder.heard, ""), "down begin drag up end ");

    ui.Find("Cover").SetActive(false);
    engine.PointerDown(MIDDLE);
    engine.PointerMove(MIDDLE + 50.f);
    pad.SetActive(false);
    engine.PointerMove(MIDDLE);
    engine.PointerUp(MIDDLE);
    EXPECT_EQ(recorder.heard, "down begin drag end up ");
}

TEST_F(Controls, ADragFromAButtonScrollsItsListWhichGlidesToAStop) {
    Show(List(30));
    auto& list = ui.Find<ScrollRect>("List");
    const RectTransform& content = *list.GetContent();

    ui.Drag("Item3", {0, 150});
    const float released = content.AnchoredPosition().y;
    EXPECT_GE(released, 150);
    EXPECT_EQ(ui.Find<Button>("Item3").CurrentSelectionState(), SelectionState::Selected);
    EXPECT_TRUE(engine.RunUntil([&] { return list.Velocity() == Vec2(0); }));
    EXPECT_GT(content.AnchoredPosition().y, released + 200);

    // The list is 400 high about the middle, from 280 to 680, so this point falls on items
    // scrolled out above it.
    engine.Click({270, 700});
    EXPECT_THAT(clicks, IsEmpty()) << "neither the drag nor a masked item clicks";
    ui.Click("Item29");
    EXPECT_THAT(clicks, ElementsAre("Item29"));
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0, 1e-4f) << "the wheel stops at the end";
}

// A pull of 200 past the top shifts the content by only 50 to 120, and after the release it has to
// come to rest at 0.
TEST_F(Controls, AListResistsAtItsEndAndSpringsBack) {
    Show(List(10));
    auto& list = ui.Find<ScrollRect>("List");
    engine.PointerDown(MIDDLE);
    engine.PointerMove(MIDDLE - Vec2(0, 200));
    EXPECT_THAT(list.GetContent()->AnchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-120)));
    engine.PointerUp(MIDDLE - Vec2(0, 200));
    engine.Run(1.2f);
    EXPECT_NEAR(list.GetContent()->AnchoredPosition().y, 0, 0.02f);
    EXPECT_EQ(list.Velocity(), Vec2(0));
}

// The content moves within the call, even while the list is inactive. Listeners hear of it in a
// later frame and only once: of 0 and 0.5 just the last is announced.
TEST_F(Controls, ANormalizedPositionMovesAtOnceAndIsAnnouncedLate) {
    Show(List(10) + "," + List(2, "Short"));
    auto& list = ui.Find<ScrollRect>("List");
    std::vector<float> announced;
    list.ValueChanged.Add([&](Vec2 position) { announced.push_back(position.y); });

    list.GetSceneObject().SetActive(false);
    list.SetVerticalNormalizedPosition(0);
    // Content of 1000 less a view of 400 is 600, and 0 stands for the bottom.
    EXPECT_EQ(list.GetContent()->AnchoredPosition().y, 600);
    list.GetSceneObject().SetActive(true);
    list.SetVerticalNormalizedPosition(0.5f);
    EXPECT_THAT(announced, IsEmpty());
    engine.StepFrames(3);
    EXPECT_THAT(announced, ElementsAre(0.5f));

    // Two items of 100 fit into 400, so the setting moves nothing and the position still reads as
    // the top, 1.
    auto& fitting = ui.Find<ScrollRect>("Short");
    fitting.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(fitting.GetContent()->AnchoredPosition().y, 0);
    EXPECT_EQ(fitting.NormalizedPosition(), Vec2(0, 1));
}

// The drags of -100 by 5 are mostly horizontal, so they go to the pager and leave the vertical
// list inside it at its top.
TEST_F(Controls, APagerTakesSidewaysDragsFromItsListsAndSnaps) {
    Show(R"("Pager": {"SnapPager": {"toggleTemplate": "ui/controls/PageDot"}, "children": {
        "Pages": {"children": {"First": {"children": {)" +
         List(10) + R"(}}, "Second": {"Image": {}}, "Third": {"Image": {}}}},
        "Indicator": {"Rect": {"anchor": "Bottom", "height": 30}, "Row": {}}}})");
    auto& pager = ui.Find<SnapPager>("Pager");

    ui.Drag("Item1", {-100, 5}, 60);
    EXPECT_EQ(pager.CurrentPage(), 0) << "short and slow";
    engine.Run(1);
    ui.Drag("Item1", {-100, 5}, 4);
    engine.Run(1);
    EXPECT_EQ(pager.CurrentPage(), 1) << "a flick";
    EXPECT_EQ(ui.Find<RectTransform>("Second").ScreenRect().x, 0);
    EXPECT_EQ(ui.Find<ScrollRect>("List").VerticalNormalizedPosition(), 1);

    // The third toggle opens page 2. Moving First to the back makes the order Second, Third,
    // First; index 2 stays current, so First is now the page in view.
    ui.Click(*pager.Toggles()[2]);
    pager.AddToBack(ui.Find("First").GetTransform());
    engine.Run(1);
    EXPECT_EQ(pager.PageCount(), 3);
    EXPECT_EQ(ui.Find<RectTransform>("First").ScreenRect().x, 0);
    for (const int page : {0, 1, 2}) EXPECT_EQ(pager.Toggles()[page]->GetComponent<Toggle>()->IsOn(), page == 2);
}

// A click at the middle of 10 to 20 gives 15, and a drag far past the end stops at 20.
// SetValue(25) is cut to 20 as well, which is no change and so is not announced. The last call
// sets 15 silently, which puts the handle back in the middle.
TEST_F(Controls, ASliderFollowsThePointerWithinItsRange) {
    Show(
        R"("Volume": {"include": "ui/controls/Slider", "Slider": {"minValue": 10, "maxValue": 20, "wholeNumbers": true}})");
    auto& slider = ui.Find<Slider>("Volume");
    std::vector<float> values;
    slider.ValueChanged.Add([&](float value) { values.push_back(value); });

    ui.Click("Volume");
    ui.Drag("Handle", {900, 0}, 1);
    slider.SetValue(25);
    slider.SetValueWithoutNotify(15);
    EXPECT_THAT(values, ElementsAre(15, 20));
    EXPECT_EQ(ui.Find<RectTransform>("Handle").ScreenRect().Center(), MIDDLE);
}

// Under fills the lower 440 units of the screen, yet the click that closes the open list does not
// reach it: clicks holds just the two on Pick.
TEST_F(Controls, ADropdownOpensOverItsNeighboursAndClosesOnAnyClick) {
    Show(
        R"("Pick": {"include": "ui/controls/Dropdown", "Dropdown": {"options": ["a", "b", "c", "d", "e", "f", "g", "h"]}},
            "Under": {"Rect": {"anchor": "Bottom", "height": 440}, "Image": {}, "Button": {}})");
    auto& dropdown = ui.Find<Dropdown>("Pick");
    std::vector<int> picks;
    dropdown.ValueChanged.Add([&](int index) { picks.push_back(index); });

    ui.Click("Pick");
    engine.Click({270, 20});
    EXPECT_FALSE(dropdown.IsExpanded());
    ui.Click("Pick");
    ui.ClickText("h");
    EXPECT_THAT(picks, ElementsAre(7));
    EXPECT_THAT(ui.Texts(), ElementsAre("h"));
    EXPECT_THAT(clicks, ElementsAre("Pick", "Pick"));

    // The value was 7; with two options left it falls back to the last, index 1.
    dropdown.SetOptions({"x", "y"});
    EXPECT_THAT(ui.Texts(), ElementsAre("y"));
}

// The limit counts characters, not bytes: "жук" takes six bytes in UTF-8 but fits a limit of 3. An
// integer keeps a minus only at the start, so "-1a-2.5" becomes "-125", and a decimal keeps only
// its first point.
TEST_F(Controls, AnInputFieldAdmitsWhatItsSettingsAllow) {
    const struct {
        const char* settings;
        const char* typed;
        const char* text;
    } cases[] = {
        {R"("characterLimit": 3)", "жук!", "жук"},
        {R"("contentType": "IntegerNumber")", "-1a-2.5", "-125"},
        {R"("characterValidation": "Decimal")", "1.2.3", "1.23"},
        {R"("readOnly": true, "text": "kept")", "x", "kept"},
    };
    for (const auto& c : cases) {
        Show(fmt::format(R"("Field": {{"include": "ui/controls/InputField", "InputField": {{{}}}}})", c.settings));
        ui.Click("Field");
        engine.Type(c.typed);
        EXPECT_EQ(ui.Find<InputField>("Field").GetText(), c.text);
    }
}

// The listener rewrites the text while the field is notifying, and the caret must keep its place.
// "ябc" becomes "ЯБC", left and backspace take out the Б, and x goes in there, giving "ЯXC".
TEST_F(Controls, AnInputFieldEditsAtItsCaretAndLetsListenersCorrectIt) {
    Show(R"("Field": {"include": "ui/controls/InputField"})");
    auto& field = ui.Find<InputField>("Field");
    std::vector<std::string> heard;
    field.ValueChanged.Add([&](const std::string& text) { field.SetText(Text::ToUpper(text)); });
    field.Submitted.Add([&](const std::string& text) { heard.push_back("submit " + text); });
    field.EditEnded.Add([&](const std::string& text) { heard.push_back("end " + text); });

    ui.Click("Field");
    engine.Type("ябc");
    engine.TapKey(Key::LeftArrow);
    engine.TapKey(Key::Backspace);
    engine.Type("x");
    // Return submits, then ends the edit, so what is typed next goes nowhere until the field is
    // activated again.
    engine.TapKey(Key::Return);
    engine.Type("lost");
    EXPECT_THAT(heard, ElementsAre("submit ЯXC", "end ЯXC"));

    field.ActivateInputField();
    engine.Type(std::string(80, 'W'));
    EXPECT_TRUE(field.TextViewport().ContainsScreenPoint(ui.Find<RectTransform>("Caret").ScreenRect().Center()));
    engine.Click({10, 10});
    EXPECT_FALSE(field.IsFocused());
}

// Only 300 overflows the view of 200. The 200 comes after it to check that the bar goes away again
// and that an exact fit is no overflow.
TEST_F(Controls, AScrollbarShowsOnlyWhileTheContentOverflows) {
    Show(R"("List": {"Rect": {"size": 200}, "ScrollRect": {"verticalScrollbar": "#Scrollbar"}, "children": {
                "Content": {"Rect": {"anchor": "Top", "height": 100}},
                "Scrollbar": {"include": "ui/controls/Scrollbar"}}})");
    const auto& list = ui.Find<ScrollRect>("List");
    for (const float height : {100.f, 300.f, 200.f}) {
        list.GetContent()->SetSize(Axis::Vertical, height);
        engine.Step();
        EXPECT_EQ(list.VerticalScrollbar()->GetSceneObject().ActiveInHierarchy(), height > 200) << height;
    }
}

// Return adds a line break here instead of submitting. Four lines are more than the field shows,
// so it follows the caret to the bottom, where the bar reads 0; setting the bar to 1 brings back
// the top.
TEST_F(Controls, AnInputFieldOfSeveralLinesScrollsWithItsCaretAndItsScrollbar) {
    Show(R"("Field": {"include": "ui/controls/InputField", "InputField": {"multiline": true},
                      "children": {"Scrollbar": {"include": "ui/controls/Scrollbar"}}})");
    auto& field = ui.Find<InputField>("Field");
    ui.Click("Field");
    for (int i = 0; i < 3; ++i) engine.TapKey(Key::Return);
    engine.Type("end");

    EXPECT_EQ(field.GetText(), "\n\n\nend");
    EXPECT_NEAR(field.VerticalScrollbar()->Value(), 0, 1e-4f);
    field.VerticalScrollbar()->SetValue(1);
    EXPECT_NEAR(field.TextComponent().GetRectTransform().AnchoredPosition().y, 0, 1e-3f);
}
