/*
 * Checks scrolling lists, grids and page dots against arithmetic on cell sizes. The fixture gives
 * the list a layout, shows numbered data and steps two frames so that cells are in place; tests
 * then set a position, drag or start a move, and compare the texts on screen or the layout's own
 * figures. Unless a test sets other sizes, a cell is 100 long, the view is 400 and there is no
 * gap, so cell n starts at n * 100.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "infrastructure/ui/lists/UIScrollGrid.h"
#include "infrastructure/ui/lists/UIScrollPagination.h"
#include "infrastructure/ui/scroll/FlickSnap.h"
#include "runtime/reflection/TypeOf.h"
#include "support/lists/NumberList.h"

using namespace Infrastructure;
using enum ScrollTweenType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The list type is the parameter. TEST_F takes the name of an alias of this template as the suite
// name, which is why each kind of list has one.
template <class TList>
class ListTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so the list is disposed while the engine still
    // exists.
    ~ListTest() override { list->Dispose(); }

    UIScrollLayout& Show(UIScrollLayout& layout, const SharedArray<NumberArgs>& data) {
        list->SetupLayout(&layout);
        list->Show(data);
        engine.StepFrames(2);
        return layout;
    }
    UIScrollLayout& Show(int count, std::string_view fields = "") {
        return Show(LoadScrollLayout(ui, fields), Numbers(count));
    }

    /// From the viewport's top edge down to that of the cell which reads `number`.
    float DepthOf(int number) {
        const Engine::RectTransform& viewport = *list->Layout().rectTransform;
        // Y grows upward, so Max is the top edge on both sides of the subtraction; a cell scrolled
        // past the top gives a negative depth.
        const Vec2 top = ui.FindText(std::to_string(number)).GetRectTransform().ScreenRect().Max();
        return viewport.GetRect().Max().y - viewport.ScreenToLocal(top).y;
    }

    EngineHarness engine;
    UIDriver ui{engine};
    std::shared_ptr<TList> list = UIFactory::CreateWidget<TList>();
};

using ScrollList = ListTest<UIScrollList<NumberItem>>;

TEST_F(ScrollList, PlacesOnlyTheItemsInViewWhereTheyBelong) {
    const auto data = Numbers(1000);
    // Cell 1 is 60 shorter than the rest, so cell 2 starts at 20 (padding) + 110 (cell 0 and a
    // gap) + 50 (cell 1 and a gap) = 180.
    data[1].size = 40;
    UIScrollLayout& layout = Show(LoadScrollLayout(ui, R"("spacing": 10, "padding": 20,)"), data);
    EXPECT_THAT(ui.Texts(), ElementsAre("0", "1", "2", "3", "4"));
    EXPECT_NEAR(DepthOf(2), 20 + 110 + 50, 0.01f);

    for (const float position : {150.f, 50'000.f, 49'800.f}) {
        layout.SetScrollPosition(position);
        engine.StepFrames(2);
        const int last = layout.EndDataIndex();
        // From cell 2 on, cell n starts at 20 + n * 110 - 60. At 49,800 that puts 453 at 49,790,
        // still partly in view, and 456 at 50,120, before the view ends at 50,200.
        EXPECT_NEAR(DepthOf(last), static_cast<float>(20 + last * 110 - 60) - position, 0.1f) << position;
    }
    EXPECT_THAT(ui.Texts(), ElementsAre("453", "454", "455", "456"));
    // Two padders and at most five cells: jumps across hundreds of items have to reuse cells, not
    // pile them up.
    EXPECT_LE(layout.Container()->ChildCount(), 2 + 5);
}

TEST_F(ScrollList, CountsTheGapBeforeEachCellAndSpacesTheRestOut) {
    const auto data = Numbers(3);
    data[0].size = 100;
    data[1].size = 50;
    data[2].size = 80;
    UIScrollLayout& layout = LoadScrollLayout(ui, R"("spacing": 10,)");
    layout.rectTransform->SetSize(Engine::Axis::Vertical, 120);
    Show(layout, data);

    // 100 + 10 + 50 + 10 + 80 = 250, and a view of 120 leaves 130 to scroll. Cell 1 itself lies
    // from 110 to 160.
    EXPECT_EQ(layout.ContentSize(), 250);
    EXPECT_EQ(layout.ActiveCellsSize(), 130);
    EXPECT_EQ(layout.GetScrollPositionForCellIndex(1, CellPositionEnum::Before, false), 110);
    EXPECT_EQ(layout.GetScrollPositionForCellIndex(1, CellPositionEnum::After, false), 160);

    // At 0 the view ends at 120, so cell 2 is left out and the last padder stands in for its 10 +
    // 80. At 130 cell 0 has gone by, and the first padder takes its 100. A position of -30 is
    // clamped to 0.
    const struct {
        float position;
        int start, end;
        float before, after;
    } cases[] = {{0, 0, 1, 0, 90}, {130, 1, 2, 100, 0}, {-30, 0, 1, 0, 90}};
    for (const auto& c : cases) {
        layout.SetScrollPosition(c.position);
        engine.StepFrames(2);
        EXPECT_EQ(layout.ScrollPosition(), std::max(c.position, 0.f));
        EXPECT_EQ(layout.StartCellIndex(), c.start) << c.position;
        EXPECT_EQ(layout.EndCellIndex(), c.end) << c.position;
        EXPECT_EQ(layout.FirstPadder()->MinHeight(), c.before) << c.position;
        EXPECT_EQ(layout.FirstPadder()->GetSceneObject().ActiveSelf(), c.before > 0) << c.position;
        EXPECT_EQ(layout.LastPadder()->MinHeight(), c.after) << c.position;
        EXPECT_EQ(layout.LastPadder()->GetSceneObject().ActiveSelf(), c.after > 0) << c.position;
        // Its own length, without the gap that its stored size includes.
        EXPECT_EQ(Require(layout.GetCellAtDataIndex(1)).GetLayoutElement()->MinHeight(), 50) << c.position;
    }
}

TEST_F(ScrollList, AnEdgeCountsOnlyPastThePaddingAndShortContentStaysPut) {
    UIScrollLayout& layout = Show(2, R"("padding": 20,)");
    // The first cell ends at 120; with a padding, one that only touches the position does not count.
    EXPECT_EQ(layout.GetCellIndexAtPosition(118.9f), 0);
    EXPECT_EQ(layout.GetCellIndexAtPosition(119.5f), 1);
    layout.padding.top = 0;
    EXPECT_EQ(layout.GetCellIndexAtPosition(100), 0);
    EXPECT_EQ(layout.GetCellIndexAtPosition(100.5f), 1);

    // Two cells do not fill the view, so nothing can be scrolled: positions are clamped to 0, and
    // the share is 0 instead of a division by zero. The scroll rect counts the other way, with 1
    // at the top.
    ASSERT_EQ(layout.ActiveCellsSize(), 0);
    layout.SetScrollPosition(50);
    EXPECT_EQ(layout.ScrollPosition(), 0);
    EXPECT_EQ(layout.NormalizedScrollPosition(), 0);
    EXPECT_EQ(layout.GetScrollRect().VerticalNormalizedPosition(), 1);

    // An index past the end yields the start of the last cell, even for After: 100 with two cells,
    // 0 with one.
    EXPECT_EQ(layout.GetScrollPositionForCellIndex(5, CellPositionEnum::After, false), 100);
    list->Update(Numbers(1));
    EXPECT_EQ(layout.GetScrollPositionForCellIndex(5, CellPositionEnum::After, false), 0);
}

TEST_F(ScrollList, UpdatesKeepTheShareScrolledAndEmptyDataIsHarmless) {
    UIScrollLayout& layout = Show(14, R"("cellCenterNormalizedOffset": 0.5,)");
    // 14 cells leave 1400 - 400 = 1000 to scroll, and a move to an absent index stops there.
    // Position 500 is half of that; with 24 cells, half of 2000 is 1000.
    list->MoveTo(500);
    EXPECT_EQ(layout.ScrollPosition(), 1000);
    layout.SetScrollPosition(500);
    list->Update(Numbers(24), /*preservePosition=*/true);
    EXPECT_EQ(list->ScrollPosition(), 1000);

    // One item and then none, with indexes on both sides of the range: no step may divide by zero
    // or reach for an absent cell.
    for (const int count : {1, 0}) {
        list->Update(Numbers(count), /*preservePosition=*/true);
        for (const int index : {-3, 0, 7}) list->MoveTo(index, {linear, 0.1f});
        layout.Snap();
        layout.ToggleLoop();
        engine.StepFrames(2);
        layout.ToggleLoop();
        engine.Run(0.2f);
        EXPECT_EQ(list->NormalizedScrollPosition(), 0);
        EXPECT_EQ(CountOf(ui.Texts()), count);
    }
}

TEST_F(ScrollList, CentresContentThatDoesNotFillTheView) {
    Show(2, R"("paddingMode": "CenterByContent",)");
    // (400 - 200) / 2 = 100 above the first cell; nine cells overflow the view and so start at its
    // top.
    EXPECT_NEAR(DepthOf(0), 100, 0.01f);
    list->Update(Numbers(9));
    engine.StepFrames(2);
    EXPECT_NEAR(DepthOf(0), 0, 0.01f);
}

TEST_F(ScrollList, LoopsWithoutASeamAndJumpsTheShortWay) {
    UIScrollLayout& layout = Show(6, R"("loop": true, "spacing": 10, "scrollDirection": "Horizontal",)");
    const float home = layout.ScrollPosition();
    layout.SetScrollPosition(home + 5);
    // A round is 6 * 110 = 660, so 66 steps of 30 go round three times and end where they began.
    // The view's middle lies 200 further on, and adding 9 before the division gives a gap to the
    // cell after it. Step 1: (5 + 30 + 200 + 9) / 110 = 2.
    for (int step = 1; step <= 66; ++step) {
        layout.SetScrollPosition(layout.ScrollPosition() + 30);
        engine.Step();
        ASSERT_EQ(layout.GetMiddleCellDataIndex(), (5 + step * 30 + 200 + 9) / 110 % 6) << step;
    }
    EXPECT_NEAR(layout.ScrollPosition(), home + 5, 0.1f);

    // Cell 5 is one cell back from cell 0 by the short way (-110), but 5 * 110 = 550 ahead when
    // the direction is forced to Down.
    EXPECT_NEAR(layout.GetCellRelativePosition(5, {.useSpacing = false}), home - 110, 0.1f);
    EXPECT_NEAR(
        layout.GetCellRelativePosition(5, {.useSpacing = false, .loopJumpDirection = LoopJumpDirectionEnum::Down}),
        home + 550, 0.1f);

    layout.SetLinearVelocity(4000);
    engine.Run(0.5f);
    EXPECT_GT(layout.LinearVelocity(), 1000) << "a jump must not stop the fling";
}

TEST_F(ScrollList, MovesAlongItsCurveAndCompletionsMayMoveAgain) {
    UIScrollLayout& layout = Show(100);
    std::vector<int> completed;
    // Half a second of easeInQuad covers 0.5 * 0.5 = 0.25 of the 1000. The completion starts the
    // next move itself, so ending the first must not clear the one just begun.
    list->MoveTo(10, {easeInQuad, 1, [&] {
                          completed.push_back(10);
                          list->MoveTo(20, {linear, 1, [&] { completed.push_back(20); }});
                      }});
    engine.StepFrames(30);
    EXPECT_NEAR(layout.ScrollPosition(), 250, 1);
    engine.Run(1);
    EXPECT_TRUE(layout.IsTweening());
    EXPECT_THAT(completed, ElementsAre(10));

    // By default a new move completes the running one, which records 20. The move to 3 is then
    // dropped by the jump to 5 without completing, so 3 must not appear.
    list->MoveTo(3, {linear, 1, [&] { completed.push_back(3); }});
    list->MoveTo(5, {.completeCachedTween = false});
    engine.Run(1.5f);
    EXPECT_THAT(completed, ElementsAre(10, 20));
    EXPECT_NEAR(layout.ScrollPosition(), 500, 0.01f);
    EXPECT_FALSE(layout.IsTweening());
}

TEST_F(ScrollList, HidingEndsAMoveAndKeepsTheNextWaiting) {
    UIScrollLayout& layout = Show(100);
    list->MoveTo(50, {linear, 1});
    list->SetActive(false);
    EXPECT_FALSE(layout.IsTweening());

    // A move asked for while hidden waits. The position of 0 also shows that hiding did not carry
    // the earlier move to its goal.
    list->MoveTo(7);
    engine.Step();
    EXPECT_EQ(layout.ScrollPosition(), 0);
    list->SetActive(true);
    engine.StepFrames(3);
    EXPECT_NEAR(DepthOf(7), 0, 0.01f);
}

TEST_F(ScrollList, AFlingSettlesOnACellAndEveryEndOfASnapRestoresInertia) {
    UIScrollLayout& layout = Show(100, R"("snapping": true, "snapTweenType": "linear", "snapTweenTime": 0.5,
                                          "snapWatchOffset": 0.1, "interruptTweeningOnDrag": true,)");
    ui.Drag("List", {0, 130});
    ASSERT_TRUE(engine.RunUntil([&] { return layout.IsTweening(); }));
    engine.Run(1);
    EXPECT_GT(layout.ScrollPosition(), 130);
    EXPECT_NEAR(std::remainder(layout.ScrollPosition(), 100.f), 0, 0.01f);

    const std::function<void()> interruptions[] = {
        [&] { layout.Snap(); },
        [&] { list->MoveTo(0, {.completeCachedTween = false}); },
        [&] { ui.Drag("List", {0, 30}); },
    };
    // A snap turns inertia off while it runs. Whatever cuts it short, a second snap, a move or a
    // drag, has to end with inertia on again, or later flings would not glide.
    for (const auto& interrupt : interruptions) {
        layout.SetScrollPosition(1030);
        layout.Snap();
        EXPECT_FALSE(layout.GetScrollRect().Inertia());
        interrupt();
        engine.Run(3);
        EXPECT_TRUE(layout.GetScrollRect().Inertia());
        EXPECT_FALSE(layout.IsTweening());
    }
}

TEST_F(ScrollList, ASnapAimsAtWhereTheListStoodThoughTheMoveItEndsGoesElsewhere) {
    UIScrollLayout& layout = Show(100, R"("snapping": true,)");
    // Snapping completes the running move, whose completion sends the list to 0. The target has to
    // be taken before that: after 20 frames the list stands near 1333, so the snap goes to cell 13
    // at 1300.
    list->MoveTo(40, {linear, 1, [&] { layout.SetScrollPosition(0); }});
    engine.StepFrames(20);
    const float before = layout.ScrollPosition();
    ASSERT_GT(before, 1000);

    std::vector<int> snapped;
    layout.scrollSnapped = [&](UIScrollLayout&, int, int dataIndex, UIScrollItemLayout*) {
        snapped.push_back(dataIndex);
    };
    layout.Snap();
    EXPECT_THAT(snapped, ElementsAre(static_cast<int>(before / 100)));
    EXPECT_NEAR(layout.ScrollPosition(), std::floor(before / 100) * 100, 0.01f);
}

TEST_F(ScrollList, AFlickStepsOneItemAndAShortOneSpringsBack) {
    UIScrollLayout& layout = Show(20);
    layout.GetSceneObject().AddComponent<FlickSnap>().OnContentLoaded();
    // A drag of 180 is enough for one step, 40 springs back, and a further backward flick at the
    // first item stays at 0.
    for (const auto& [distance, position] : {std::pair(180.f, 100.f), {40.f, 100.f}, {-180.f, 0.f}, {-180.f, 0.f}}) {
        ui.Drag("List", {0, distance});
        engine.Run(2);
        EXPECT_NEAR(layout.ScrollPosition(), position, 0.5f) << distance;
    }
}

TEST_F(ScrollList, ItsScrollSequenceFollowsThePosition) {
    UIScrollLayout& layout = Show(14, R"("useScrollSequence": true, "scrollSequence":
        {"$type": "ScaleAnimationTween", "startValue": 1, "endValue": 2, "duration": 1},)");
    // 250 is a quarter of the 1000 that can be scrolled, and a quarter of the way from 1 to 2 is
    // 1.25.
    layout.SetScrollPosition(250);
    engine.Run(2);
    EXPECT_NEAR(layout.GetTransform().LocalScale().x, 1.25f, 0.001f);
}

TEST_F(ScrollList, DisposalInMidMoveLeavesTheLayoutFitForAnotherList) {
    UIScrollLayout& layout = Show(100);
    // Disposal has to drop the move without completing it, so this callback fails the test if it
    // runs.
    list->MoveTo(50, {linear, 1, [] { ADD_FAILURE(); }});
    list->Dispose();
    engine.Run(1.5f);
    EXPECT_THAT(ui.Texts(), IsEmpty());

    list = UIFactory::CreateWidget<UIScrollList<NumberItem>>();
    Show(layout, Numbers(2));
    EXPECT_THAT(ui.Texts(), ElementsAre("0", "1"));
    EXPECT_THROW(list->SetupItemLayout(nullptr), Exception);
}

using ScrollGrid = ListTest<UIScrollGrid<NumberItem>>;

TEST_F(ScrollGrid, PacksRowsAndTakesFlatIndexes) {
    // Three labels make a row of three, so 31 numbers need 11 rows, the last with a single item.
    // With rows of 250 the view of 400 touches two: first 0 to 5, later 27 to 30.
    Show(LoadScrollLayout(ui, "", R"("Rect": {"height": 250}, "Row": {}, "UIScrollGridItemLayout": {}, "children": {
        "A": {"Label": {}, "NumberLayout": {}}, "B": {"Label": {}, "NumberLayout": {}}, "C": {"Label": {}, "NumberLayout": {}}})"),
         Numbers(31));
    EXPECT_EQ(list->ItemsCount(), 11);
    EXPECT_THAT(ui.Texts(), ElementsAre("0", "1", "2", "3", "4", "5"));
    EXPECT_EQ(Require(list->FindItemByIndex(4)).Index(), 4);

    list->MoveTo(30);
    EXPECT_THAT(ui.Texts(), ElementsAre("27", "28", "29", "30"));
    // Index 4 is in the data but has scrolled out of view, so it gives null just like the indexes
    // outside the range.
    for (const int absent : {-1, 4, 31}) EXPECT_EQ(list->FindItemByIndex(absent), nullptr) << absent;

    list->Update(nullptr);
    EXPECT_THAT(ui.Texts(), IsEmpty());
    EXPECT_THROW((void)list->Create(-1, Numbers(3)), Exception);
}

struct DotLayout final : UIScrollPageLayout {
    REFLECT(DotLayout, (UIScrollPageLayout))
};

class Dot final : public UIScrollPage<DotLayout, NumberArgs> {
    void OnShowElement(const Generic::ArrayReference<NumberArgs>& reference) override {
        Layout().GetComponentInChildren<Engine::Label>(true)->SetText("page " +
                                                                      std::to_string(reference.Value().Index));
    }
};

// Reads the selection from the pages' data, not from their toggles. _pages is a non-owning
// pointer, null until the pagination registers as a child, so SelectedPages needs a list that has
// been set up with one.
class PagedList final : public UIScrollList<NumberItem> {
public:
    [[nodiscard]] std::vector<int> SelectedPages() const {
        std::vector<int> selected;
        for (const auto& page : _pages->Data()) {
            if (page.selected) selected.push_back(page.Index);
        }
        return selected;
    }

private:
    void OnSetupPagination() override { SetPagination<UIScrollPagination<Dot>>(); }
    void OnChildWidgetRegistered(UIWidget& child) override {
        if (auto* pages = dynamic_cast<UIScrollPagination<Dot>*>(&child)) _pages = pages;
    }

    UIScrollPagination<Dot>* _pages = nullptr;
};

using Pagination = ListTest<PagedList>;

TEST_F(Pagination, FollowsItsListAndMovesIt) {
    // Comes before the layout is loaded, because the JSON names DotLayout as a component.
    TypeModule("Tests").Add<DotLayout>("");
    UIScrollLayout& layout = Show(LoadScrollLayout(ui, R"("pagination": "#Pages",)",
                                                   R"("Rect": {"height": 400}, "Label": {}, "NumberLayout": {})",
                                                   R"("Pages": {"Rect": {"anchor": "Top", "height": 80},
            "UIScrollLayout": {"scrollDirection": "Horizontal", "preserveTemplate": true, "template": "#Dot"},
            "children": {"Dot": {"Rect": {"size": 80}, "DotLayout": {}, "children": {
                "Toggle": {"Image": {}, "UIToggleButton": {}, "children": {"Caption": {"Label": {}}}}}}}},)"),
                                  Numbers(5));
    EXPECT_THAT(list->SelectedPages(), ElementsAre(0));

    // Cells are 400 high here, so the view from 700 to 1100 has its middle at 900, inside cell 2
    // (800 to 1200).
    layout.SetScrollPosition(700);
    engine.Step();
    EXPECT_THAT(list->SelectedPages(), ElementsAre(2));

    ui.ClickText("page 4");
    engine.StepFrames(5);
    EXPECT_THAT(list->SelectedPages(), ElementsAre(2)) << "not the pages on the way";
    engine.Run(0.3f);
    EXPECT_THAT(list->SelectedPages(), ElementsAre(4));

    list->Clear();
    engine.StepFrames(2);
    EXPECT_THAT(list->SelectedPages(), IsEmpty());
    EXPECT_THAT(ui.Texts(), IsEmpty());
}

}  // namespace
