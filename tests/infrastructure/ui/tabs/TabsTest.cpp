/*
 * Moves two tabs of one entry in and out and checks where their containers stand, during the
 * transition and after it. The fixture is itself the tab group, so the tabs ask it for their
 * index, the previous and next index, the bar's side and the root to live under. Different
 * previous and next indexes make the tabs slide by the width of the root; equal ones make a tab
 * fade in place with a small offset. These answers must be set before Show or Hide is called.
 */
#include <gmock/gmock.h>

#include "infrastructure/content/ContentManager.h"
#include "infrastructure/ui/roots/UILayers.h"
#include "infrastructure/ui/tabs/RegisterTypes.h"
#include "infrastructure/ui/tabs/UITab.h"
#include "infrastructure/ui/tabs/UITabEntry.h"
#include "support/panels/PanelStage.h"

namespace {

using namespace Infrastructure;

struct Tab final : UITab<UIBaseTabLayout> {
    int index = 0;

    std::string GetEntryId() const override { return "Page"; }

    [[nodiscard]] Vec2 Position() const { return Layout().container->AnchoredPosition(); }
    [[nodiscard]] float Alpha() const { return Layout().canvasGroup->Alpha(); }
};

class TabsTest : public testing::Test, public PanelStage, public ITabGroup {
protected:
    TabsTest() {
        RegisterUITabsTypes();
        AddEntry("UITabAsset", "Page", R"("UIBaseTabLayout": {})");
        Start();
        // The tabs are made without automatic initialization because they need their entry and
        // this group as arguments.
        for (const auto& tab : {left, right}) tab->Initialize(ContentManager::Get<UITabEntry>("Page"), *this);
        right->index = 1;
    }

    void TearDown() override {
        left->Dispose();
        right->Dispose();
        Settle();
        EXPECT_FALSE(HoldsTemplate("Page"));
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
    }

    // The dynamic_cast to a reference throws std::bad_cast for a tab of another type.
    int IndexOf(const ITab& tab) const override { return dynamic_cast<const Tab&>(tab).index; }
    AlignmentGroupType GetAlignmentGroupType() const override { return alignment; }
    int PrevTabIndex() const override { return previous; }
    int NextTabIndex() const override { return next; }
    Engine::RectTransform* TryGetRoot() const override { return UILayers::Get(RootLayerType::SCREENS).rectTransform; }

    // Sets both indexes before either call, so that the leaving and the entering tab read the same
    // direction from the group.
    void Switch(Tab& from, Tab& to) {
        previous = from.index;
        next = to.index;
        from.Hide(/*immediate=*/false);
        to.Show(/*immediate=*/false);
    }

    void OpenLeft() {
        left->Show(/*immediate=*/false);
        Settle();
    }

    std::shared_ptr<Tab> left = UIFactory::CreateWidget<Tab>(/*autoInitialization=*/false);
    std::shared_ptr<Tab> right = UIFactory::CreateWidget<Tab>(/*autoInitialization=*/false);
    AlignmentGroupType alignment = AlignmentGroupType::None;
    int previous = 0;
    int next = 0;
};

TEST_F(TabsTest, SlideAsIfTheyLayInARow) {
    OpenLeft();
    EXPECT_NE(ui.TryFind("[Canvas] Screens/[Tab] Page"), nullptr);
    const float width = TryGetRoot()->GetRect().width;

    Switch(*left, *right);
    engine.Run(0.15f);
    // In mid-slide the left tab is already more than a quarter of the width away, and the right
    // one still has over an eighth to go.
    EXPECT_LT(left->Position().x, -width / 4);
    EXPECT_GT(right->Position().x, width / 8);
    Settle();
    EXPECT_FALSE(left->Visible());
    EXPECT_EQ(right->Position(), Vec2(0, 0));

    // From here the left tab has no canvas group, and the slide must work without one.
    left->Layout().canvasGroup = nullptr;
    Switch(*right, *left);
    // The start position is set within Show, before a frame has run: going back, the tab enters
    // from the left edge.
    EXPECT_EQ(left->Position(), Vec2(-width, 0));
    Settle();
    EXPECT_EQ(left->Position(), Vec2(0, 0));
    EXPECT_EQ(right->Position(), Vec2(width, 0));
}

TEST_F(TabsTest, FadeInPlaceWithAMoveThatDependsOnTheBar) {
    const struct {
        AlignmentGroupType bar;
        Vec2 start;
    } cases[] = {
        {AlignmentGroupType::Top, {0, 100}},
        {AlignmentGroupType::Bottom, {0, -100}},
        {AlignmentGroupType::Left, {100, 0}},
        {AlignmentGroupType::Right, {-100, 0}},
        // Last, so that it finds the container where the case before left it.
        {AlignmentGroupType::None, {0, 0}},
    };
    OpenLeft();
    // previous and next are both still 0 here, so the tab fades instead of sliding.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.bar));
        alignment = c.bar;
        // In the first round the tab is already open from OpenLeft, and Show still starts it again
        // from the offset at alpha 0.
        left->Show(/*immediate=*/false);
        EXPECT_EQ(left->Position(), c.start);
        EXPECT_EQ(left->Alpha(), 0);
        engine.Run(0.3f);
        EXPECT_TRUE(left->Open());

        left->Hide(/*immediate=*/false);
        engine.Run(0.4f);
        EXPECT_FALSE(left->Visible());
        // Closing ends twice as far out as opening starts: with the bar at the top, opening goes
        // from 100 to 0 and closing ends at 200.
        EXPECT_EQ(left->Position(), c.start * 2.f);
    }
}

TEST_F(TabsTest, SwitchingBackInMidSlideLeavesOneInPlace) {
    OpenLeft();
    Switch(*left, *right);
    engine.Run(0.15f);
    // Turns both tabs round before either has arrived; the one coming back must end exactly at
    // zero and the other must end hidden.
    Switch(*right, *left);
    Settle();

    EXPECT_TRUE(left->Open() && left->Visible());
    EXPECT_EQ(left->Position(), Vec2(0, 0));
    EXPECT_FALSE(right->Visible());
}

TEST_F(TabsTest, OneWithoutAnEntryNeedsALayout) {
    const auto loose = UIFactory::CreateWidget<Tab>(/*autoInitialization=*/false);
    EXPECT_THROW(loose->Initialize(), Exception);

    OpenLeft();
    // A layout set by hand stands in for the entry, and it has to be there before Initialize. The
    // failed call above does not spoil the widget.
    loose->SetupLayout(&UIFactory::CreateLayout(left->Layout(), TryGetRoot()));
    loose->Initialize();
    loose->Show(/*immediate=*/true);
    EXPECT_EQ(loose->Alpha(), 1);
    loose->Hide(/*immediate=*/true);
    // Hiding leaves a layout supplied by hand in place.
    EXPECT_TRUE(loose->HasLayout() && !loose->Visible());
    // TearDown disposes only left and right.
    loose->Dispose();
}

}  // namespace
