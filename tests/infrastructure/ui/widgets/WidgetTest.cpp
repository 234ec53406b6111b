/*
 * Exercises widgets, groups and pools through a probe that writes down each of its hooks and
 * whether it was visible at that moment. The fixture builds layouts from JSON, a test shows, hides
 * or disposes the probe and runs frames, and the trace then tells the order of events. Reading the
 * trace empties it, so a check covers just the time since the last read. A callback on the probe
 * lets a test act from inside a hook, where hiding, showing again or disposing is hardest to get
 * right. Several tests end by requiring an empty log.
 */
#include <gmock/gmock.h>

#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "infrastructure/ui/animation/AnimationTweenCallback.h"
#include "infrastructure/ui/controls/UIBackground.h"
#include "infrastructure/ui/widgets/UIGroup.h"
#include "infrastructure/ui/widgets/UIPool.h"
#include "support/widgets/WidgetStage.h"

using namespace Engine;
using namespace Infrastructure;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr const char* PLAIN = R"({"UIBackgroundLayout": {}})";
// Animations are switched on, but there is neither an opening nor a closing sequence to play.
constexpr const char* NO_SEQUENCE =
    R"({"UIBackgroundLayout": {"useAnimations": true, "customSequences": {"other/key": []}}})";
// The opening is a single step and the closing a list of one; a sequence may be written either
// way.
constexpr const char* FADING = R"({"UIBackgroundLayout": {"useAnimations": true,
    "openingSequence": {"$type": "CanvasGroupAlphaAnimationTween", "startAlpha": 0, "alpha": 1},
    "closingSequence": [{"$type": "CanvasGroupAlphaAnimationTween"}]}})";

/// Notes its hooks, each with a "*" if it is visible at that moment.
class Probe : public UIWidgetOf<UIBackgroundLayout, int> {
public:
    using UIWidget::CreateWidget;

    std::string Trace() { return std::exchange(_trace, {}); }

    /// Hears of each hook after it is noted.
    ActionOf<std::string_view> onHook;
    /// A menu of its own that the back key closes.
    bool menuOpen = false;

private:
    void OnShow(int& value) override { Note(fmt::format("show{}", value)); }
    void OnHide(int& value) override { Note(fmt::format("hide{}", value)); }
    void OnBeganOpening() override { Note("opening"); }
    void OnEndedOpening() override { Note("opened"); }
    void OnBeganClosing() override { Note("closing"); }
    void OnEndedClosing() override { Note("closed"); }
    void OnDispose() override { Note("disposed"); }
    // Uses up the key only if the menu was open, and closes it in the same step, so a second press
    // goes on to another widget.
    bool OnBackKey() override { return std::exchange(menuOpen, false); }

    // The note is complete before the callback runs, because the callback may dispose the widget;
    // nothing here touches a member after it. Showing record 1 while visible gives "show1*".
    void Note(const std::string& hook) {
        _trace += (_trace.empty() ? "" : " ") + hook + (Visible() ? "*" : "");
        onHook.TryInvoke(hook);
    }

    std::string _trace;
};

class WidgetTest : public testing::Test, protected WidgetStage {
protected:
    // CreateWidget registers the new widget as a child of parent, so callers must not register it
    // again.
    std::shared_ptr<Probe> AddChild(Probe& parent) {
        return parent.CreateWidget<Probe>(Build(PLAIN).GetComponent<UIBackgroundLayout>());
    }

    static float AlphaOf(const Probe& widget) { return widget.Layout().GetComponent<CanvasGroup>()->Alpha(); }
};

}  // namespace

TEST_F(WidgetTest, HooksRunInTheOrderOfEachKindOfTransition) {
    // OnShow moves with the kind of opening. A played fade calls it before "opening", an immediate
    // one or one without a sequence after "opened", and a plain layout in between. In closing only
    // the end differs: after an immediate fade the widget is still visible at "closed".
    const struct {
        const char* layout;
        bool immediate;
        const char* opening;
        const char* closing;
    } cases[] = {
        {PLAIN, false, "opening show1* opened*", "hide1* closing* closed"},
        {FADING, false, "show1 opening* opened*", "hide1* closing* closed"},
        {FADING, true, "opening opened show1*", "hide1* closing* closed*"},
        {NO_SEQUENCE, false, "opening opened* show1*", "hide1* closing* closed"},
    };
    for (const auto& c : cases) {
        const auto widget = Make<Probe>(c.layout);
        widget->Show(1, c.immediate);
        // Long enough for the fade to end, so the trace holds the whole transition.
        engine.Run(0.6f);
        EXPECT_EQ(widget->Trace(), c.opening);
        EXPECT_TRUE(widget->Open() && widget->Layout().IsActiveAndEnabled());

        widget->Hide(true, c.immediate);
        engine.Run(0.6f);
        EXPECT_EQ(widget->Trace(), c.closing);
        EXPECT_FALSE(widget->Open() || widget->Layout().IsActiveAndEnabled());
    }
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(WidgetTest, AnotherRecordReopensAtOnceAndTheSameOneDoesNothing) {
    const auto widget = Make<Probe>(FADING);
    // Update stores the record without showing, and Hide on a widget that is not shown leaves no
    // trace. SetActive then opens with record 1, which makes the following Show(1) a repeat that
    // does nothing.
    widget->Update(1);
    widget->Hide();
    widget->SetActive(true, /*immediate=*/true);
    widget->Show(1);
    EXPECT_EQ(widget->Trace(), "opening opened show1*");

    // Closes and reopens within the call without playing the fades, although immediate was not
    // asked for.
    widget->Show(2);
    EXPECT_EQ(widget->Trace(), "hide1* closing* closed* opening opened show2*");
    EXPECT_EQ(AlphaOf(*widget), 1);
    // The record goes back to 0 at once, while the widget stays visible until its fade has ended.
    widget->Hide();
    EXPECT_EQ(widget->GetArgs(), 0);
    EXPECT_TRUE(widget->Visible());
}

TEST_F(WidgetTest, AnInterruptedAnimationEndsOnceAndStaysWhereItWas) {
    const auto widget = Make<Probe>(FADING);
    widget->Show(1);
    // Fifteen frames take the fade to its middle, alpha 0.5.
    engine.StepFrames(15);
    widget->Hide();
    // The interrupted opening still reports its end, after "hide1", and "closing" only follows
    // once frames run again.
    EXPECT_EQ(widget->Trace(), "show1 opening* hide1* opened*");
    EXPECT_NEAR(AlphaOf(*widget), 0.5f, 0.01f);

    widget->onHook = [&](std::string_view hook) {
        // Shows the widget again from inside the last hook of its closing, which must start a full
        // new opening.
        if (hook == "closed") widget->Show(2);
    };
    // Covers the rest of the closing and the whole opening that the hook starts.
    engine.Run(1.2f);
    EXPECT_EQ(widget->Trace(), "closing* closed show2 opening* opened*");
}

TEST_F(WidgetTest, AnyHookMayHideOrDisposeItsOwnWidget) {
    for (const char* layout : {PLAIN, FADING}) {
        for (const std::string_view trigger : {"opening", "show1", "opened", "hide1", "closing", "closed"}) {
            auto widget = UIFactory::CreateWidget<Probe>();
            widget->SetupLayout(Build(layout).GetComponent<UIBackgroundLayout>());
            // A weak pointer does not keep the widget alive, so it expires only if nothing else
            // still holds the disposed widget.
            const std::weak_ptr<Probe> watcher = widget;
            widget->onHook = [&](std::string_view hook) {
                // The exchange empties the variable first, so the code below sees that the widget
                // is gone, while the temporary keeps the object alive until Dispose returns.
                if (hook == trigger) std::exchange(widget, nullptr)->Dispose();
            };
            widget->Show(1);
            engine.Run(0.6f);
            // Still set only for the three closing triggers; the opening ones have already
            // disposed the widget.
            if (widget) widget->Hide();
            engine.Run(0.6f);
            EXPECT_TRUE(watcher.expired()) << trigger;
        }

        const auto shy = Make<Probe>(layout);
        shy->onHook = [&](std::string_view hook) {
            // Takes the opening back from within itself; what remains of it must not leave the
            // widget active, visible or open.
            if (hook == "show1") shy->Reset();
        };
        shy->Show(1);
        engine.Run(0.6f);
        EXPECT_FALSE(shy->Active() || shy->Visible() || shy->Open());
    }
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(WidgetTest, ChildrenFollowTheirParentAndKeepTheirOwnFlag) {
    const auto parent = Make<Probe>(FADING);
    parent->Show(1, /*immediate=*/true);
    const auto shown = AddChild(*parent);
    const auto hidden = AddChild(*parent);
    const auto gone = AddChild(*parent);
    hidden->Hide();
    gone->Dispose();
    // Empties the trace after the disposal, so that the empty trace at the end proves no later
    // hook reached this child.
    gone->Trace();

    parent->Hide();
    EXPECT_TRUE(shown->Visible()) << "until the closing ends";
    engine.Run(0.6f);
    // The child keeps its own flag and is merely out of sight with its parent, so it will come
    // back with it.
    EXPECT_TRUE(shown->Active() && !shown->Visible());

    shown->Trace();
    // Stored while the child cannot be seen and used when the parent brings it back, hence
    // "show7".
    shown->Update(7);
    parent->Show(1);
    EXPECT_EQ(shown->Trace(), "opening show7* opened*");
    EXPECT_FALSE(hidden->Visible());

    // The hidden child never becomes visible, so this wait can end only by being cancelled when
    // the parent loses its layout.
    const Task<> wait = hidden->WaitUntilIsVisible();
    parent->ClearLayout();
    shown->Dispose();
    engine.Step();
    // Losing the parent's layout and being disposed bring no "hide" or "closing" hooks, just the
    // one for disposal.
    EXPECT_EQ(shown->Trace(), "disposed*");
    EXPECT_EQ(gone->Trace(), "");
    EXPECT_EQ(wait.Status(), TaskStatus::Cancelled);
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(WidgetTest, TheBackKeyClosesTheInnermostShownMenuAndAmongSiblingsTheLatest) {
    const auto window = Make<Probe>(PLAIN);
    window->Show(1, /*immediate=*/true);
    const auto first = AddChild(*window);
    const auto inner = AddChild(*first);
    const auto hidden = AddChild(*window);
    const auto last = AddChild(*window);
    const auto gone = AddChild(*window);
    hidden->Hide();
    gone->Dispose();
    // This order is the order of the flags compared below: window, first, inner, hidden, last,
    // gone.
    const std::vector probes{window.get(), first.get(), inner.get(), hidden.get(), last.get(), gone.get()};
    for (Probe* probe : probes) probe->menuOpen = true;
    const auto open = [&] {
        std::vector<bool> flags;
        for (const Probe* probe : probes) flags.push_back(probe->menuOpen);
        return flags;
    };

    // The presses close last, the latest sibling in view, then inner, which lies deeper than
    // first, and then first itself.
    for (const auto& left : {std::vector{true, true, true, true, false, true},
                             {true, true, false, true, false, true},
                             {true, false, false, true, false, true}}) {
        EXPECT_TRUE(window->GoBackWithin());
        EXPECT_EQ(open(), left);
    }
    EXPECT_FALSE(window->GoBackWithin()) << "its own menu, a hidden one's and a disposed one's are out of reach";
    EXPECT_EQ(open(), (std::vector{true, false, false, true, false, true}));
}

TEST_F(WidgetTest, MisuseIsReported) {
    const auto widget = Make<Probe>();
    // Each misuse adds its message in the order of the calls, so the list of errors below depends
    // on the order of these lines.
    widget->SetupLayout(nullptr);
    widget->SetActive(true);
    EXPECT_THROW(widget->SetupLayout(Build(R"({"UIGroupLayout": {}})").GetComponent<UIBaseLayout>()),
                 InvalidCastException);
    // After the null and the wrong type a fitting layout is still accepted; the calls below need
    // it.
    widget->SetupLayout(Build(FADING).GetComponent<UIBaseLayout>());
    // AddChild has already registered this child, so this is the second attempt that gets
    // reported.
    widget->RegisterChildWidget(AddChild(*widget));
    widget->Animator()->Stop(WidgetAnimationType::CLOSING);
    widget->PlayAnimation("state/unknown");

    EXPECT_THAT(log.Errors(),
                ElementsAre("[UI] Layout can't be null (UIBackgroundLayout)",
                            "[UI] Need to assign layout before change state (active) [ Probe ] (SetupLayout method)",
                            "[UI] Attempt to add a child that already exists!", "[UI] Can't stop visible animation"));
    EXPECT_THAT(log.Messages(LogLevel::Warning), ElementsAre("[UI] Not found sequence by key [ state/unknown ]!"));
    EXPECT_THROW(UIFactory::CreateWidget<UIWidget>(), Exception);
}

TEST_F(WidgetTest, AuthoredSequencesPlaceTheirStepsAndAJumpStopsAtOneSecond) {
    const auto widget = Make<Probe>(R"({"Image": {"color": [1, 1, 1, 0.5]},
        "children": {"Mark": {"active": false}, "Goal": {"RectTransform": {"size": 10, "offset": [40, 0]}}},
        "UIBackgroundLayout": {"useAnimations": true, "customSequences": {
            "look/a": [
                {"$type": "ScaleAnimationTween", "startValue": 0, "endValue": 2},
                {"$type": "GraphicColorAnimationTween", "color": "#FF0000", "alpha": false},
                {"$type": "SceneObjectActivationTweenCallback", "target": "#Mark", "active": true},
                {"$type": "MoveToTargetAnimationTween", "root": "#Mark", "target": "#Goal", "useLocal": true,
                 "type": "Append", "delay": 0.25, "duration": 1}],
            "look/b": {"$type": "GraphicAlphaAnimationTween", "alpha": 1}}}})");
    widget->Show(1);
    Transform& root = *widget->Root();
    // The move is appended after the half-second steps and waits 0.25, so it starts at 0.75. A
    // jump to one second leaves it a quarter done, at 10 of 40.
    const Transform& mark = *root.Find("Mark");
    const Image& image = *root.GetComponent<Image>();

    widget->PlayAnimation("look/a", /*immediate=*/true);
    EXPECT_EQ(root.LocalScale(), Vec3(2));
    // The color step has alpha switched off, so the 0.5 of the image is kept.
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_TRUE(mark.GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(mark.LocalPosition().x, 10);
    EXPECT_FALSE(AnimationTweenCallback::Immediate());

    widget->PlayAnimation("look/a");
    EXPECT_EQ(root.LocalScale(), Vec3(0)) << "a start value applies at the request";
    // Pausing a sequence that is not playing must not hold up "look/a", which goes on to half its
    // way in the next frames.
    widget->Animator()->Pause("look/b");
    engine.StepFrames(15);
    // Starting another sequence stops "look/a" where it is: the scale stays near 1, halfway from 0
    // to 2, though two more seconds run.
    widget->PlayAnimation("look/b");
    engine.Run(2);
    EXPECT_NEAR(root.LocalScale().x, 1, 0.01f);
    EXPECT_EQ(image.GetColor().a, 1);
}

TEST_F(WidgetTest, AGroupReusesItsElementsByIndex) {
    const auto group =
        Make<UIGroup<Probe>>(R"({"UIGroupLayout": {}, "children": {"Row_Item": {"UIBackgroundLayout": {}}}})");
    std::vector<int> unregistered;
    // IndexOf still works inside the event, so listeners can learn which element is leaving.
    group->Unregistered.Add([&](Probe& widget) { unregistered.push_back(group->IndexOf(widget)); });

    group->Show(SharedArray<int>::Of({1, 2, 3}));
    Probe& first = (*group)[0];
    Probe& third = (*group)[2];
    // The template keeps place 0 among the children and is inactive, so the elements stand at 1 to
    // 3 and only three children are active.
    EXPECT_EQ(third.Root()->SiblingIndex(), 3);
    EXPECT_EQ(third.Root()->Name(), "Item");
    EXPECT_EQ(group->Root()->ActiveChildren().size(), 3u);

    group->Show(SharedArray<int>::Of({5}));
    // A shorter array gives up elements from the end, while index 0 is kept and shown with the new
    // record.
    EXPECT_THAT(unregistered, ElementsAre(2, 1));
    EXPECT_EQ(first.GetArgs(), 5);
    EXPECT_FALSE(third.Visible());

    const auto array = SharedArray<int>::Of({5, 6});
    group->Show(array);
    EXPECT_EQ(group->TryGet(1), &third) << "the one released first";
    // It stood at 3 and is moved to the place that fits its new index.
    EXPECT_EQ(third.Root()->SiblingIndex(), 2);
    array[1] = 9;
    // Passing the same array again is no change, so the 9 written into it is not read and the
    // element keeps 6.
    group->Show(array);
    EXPECT_EQ(third.GetArgs(), 6);

    // Empties the group while its Show is still handing out records; the outer call must then stop
    // and leave no elements behind.
    first.onHook = [&](std::string_view hook) {
        if (hook == "show8") group->Show(nullptr);
    };
    group->Show(SharedArray<int>::Of({8, 8, 8}));
    EXPECT_EQ(group->Count(), 0);
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(WidgetTest, AGroupLetsGoOfItsElementsOneByOneInIndexOrder) {
    const auto group =
        Make<UIGroup<Probe>>(R"({"UIGroupLayout": {}, "children": {"Item": {"UIBackgroundLayout": {}}}})");
    // Each hears of it with its index, and with those before it already back in the pool.
    std::vector<std::string> unregistered;
    group->Unregistered.Add([&](Probe& widget) {
        unregistered.push_back(fmt::format("{} of {}", group->IndexOf(widget), group->Root()->ActiveChildren().size()));
    });
    // Emptying by null or by clearing the layout lets go from index 0 upwards, unlike a shorter
    // array, which starts at the end.
    for (const bool clearLayout : {false, true}) {
        unregistered.clear();
        group->SetupLayout(Build(R"({"UIGroupLayout": {}, "children": {"Item": {"UIBackgroundLayout": {}}}})")
                               .GetComponent<UIGroupLayout>());
        group->Show(SharedArray<int>::Of({1, 2, 3}));
        if (clearLayout) {
            group->ClearLayout();
        } else {
            group->Show(nullptr);
        }
        EXPECT_THAT(unregistered, ElementsAre("0 of 3", "1 of 2", "2 of 1")) << clearLayout;
        EXPECT_EQ(group->Count(), 0);
    }
}

TEST_F(WidgetTest, AGroupWithTheWrongTemplateShowsNothing) {
    const auto group = Make<UIGroup<Probe>>(R"({"UIGroupLayout": {}, "children": {"Item": {"UISpinnerLayout": {}}}})");
    // The template's layout is not the type the probe needs. Two elements are asked for, yet the
    // error is logged once.
    group->Show(SharedArray<int>(2));
    EXPECT_EQ(group->Count(), 0);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Invalid template!")));
}

TEST_F(WidgetTest, APoolDisposesWhatExceedsItsLimit) {
    const auto root = Make<Probe>(PLAIN);
    UIPool<Probe> pool({.root = *root, .template_ = Build(PLAIN).GetComponent<UIBaseLayout>(), .maxSize = 1});
    const auto kept = pool.Get();
    const auto surplus = pool.Get();
    kept->Update(4);
    // Fills the single place in the pool, so the next release has no room and disposes its widget.
    pool.Release(kept);
    pool.Release(surplus);
    EXPECT_TRUE(surplus->IsDisposed() && !kept->Active());
    EXPECT_EQ(pool.Get(), kept);
    // A widget keeps its last record while it waits in the pool.
    EXPECT_EQ(kept->GetArgs(), 4);
}

TEST_F(WidgetTest, StepsWithoutATargetAreSkippedAndTheRestPlay) {
    // The null, the empty list and the move without a target are passed over, as is the null among
    // the graphics. Only A and B get alpha 0.25, which gives the sum of 0.5 below.
    const auto widget =
        Make<Probe>(R"({"children": {"A": {"Image": {}}, "B": {"Image": {}, "RectTransform": {"pivot": 0}}},
        "UIBackgroundLayout": {"useAnimations": true, "openingSequence": [null, [],
            {"$type": "MoveToTargetAnimationTween"},
            {"$type": "PivotToTargetAnimationTween", "target": "#B"},
            {"$type": "GraphicsAlphaAnimationTween", "graphic": ["#A", null, "#B"], "alpha": 0.25},
            {"$type": "SetSpriteTweenCallback", "target": "#A", "sprite": "ui/controls/Check"}]}})");
    widget->Show(1, /*immediate=*/true);
    const std::vector<Image*> images = widget->Root()->GetComponentsInChildren<Image>();
    EXPECT_EQ(widget->Root()->Pivot(), Vec2(0));
    EXPECT_EQ(images[0]->GetColor().a + images[1]->GetColor().a, 0.5f);
    EXPECT_NE(images[0]->GetSprite(), nullptr);
}

TEST_F(WidgetTest, ACopyOfATemplateIsNamedAfterTheLastPartOfItsName) {
    UIBaseLayout& source = *Build(PLAIN).GetComponent<UIBaseLayout>();
    // The copy takes what follows the last underscore, or the whole name if there is none, and the
    // prefix goes in front unchanged.
    const struct {
        const char* name;
        std::string_view prefix;
        const char* copy;
    } cases[] = {{"Shop_Button_Buy", "", "Buy"}, {"Panel", "[Tab] ", "[Tab] Panel"}, {"A_B_C", "[Tab] ", "[Tab] C"}};
    for (const auto& c : cases) {
        source.GetSceneObject().SetName(c.name);
        EXPECT_EQ(UIFactory::CreateLayout(source, source.GetTransform().Parent(), c.prefix).Name(), c.copy) << c.name;
    }
}
