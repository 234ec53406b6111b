/*
 * Follows a panel that loads its own layout by key, from activation through closing to release,
 * and counts template usages to see what is still held. The fixture writes the templates and one
 * layer entry, and the tests change the panel's entry before it is first opened. Loads, closings
 * and delays need frames to end, so each test steps the engine itself, and HoldLoads, FinishLoad
 * and FailLoad settle when and how a load comes back. Usages runs frames too, so the place where
 * it is called matters.
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "infrastructure/ui/controls/UIBackground.h"
#include "infrastructure/ui/roots/UIBaseRootWidget.h"
#include "infrastructure/ui/roots/UILayers.h"
#include "support/widgets/WidgetStage.h"

using namespace Engine;
using namespace Infrastructure;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* KEY = "Shop_Panel";

class Panel : public UIWidgetOf<UIBackgroundLayout, void, UIClosableRootWidget> {
public:
    using UIClosableRootWidget::RequestCloseAsync;

    std::string Layer() const override { return RootLayerType::WINDOWS; }
    std::string GetEntryId() const override { return "Panel"; }
    void Initialize() override {}
    // Only counts, so a request leaves the panel open and a test can send another.
    void RequestClose() override { ++closeRequests; }

    LayoutEntry entry{.layoutReference = ComponentReferenceEntry<>(KEY)};
    std::shared_ptr<UIBackground> child;
    int shows = 0;
    int closeRequests = 0;

private:
    const LayoutEntry& GetLayoutEntry() const override { return entry; }
    // Fills child from the template's "Child" node, so child stays null until a layout has been
    // installed.
    void OnLayoutInstalled() override {
        CreateWidget(child, Root()->Find("Child")->GetComponent<UIBackgroundLayout>());
    }
    void OnShow() override { ++shows; }
};

class RootWidgetTest : public testing::Test, protected WidgetStage {
protected:
    RootWidgetTest() {
        engine.WriteContent("Layer.template.json", R"({"RectTransform": {}, "UILayerLayout": {}})");
        engine.WriteContent("Extra.template.json", "{}");
        engine.WriteContent("Shop_Panel.template.json", R"({"RectTransform": {},
            "UIBackgroundLayout": {"useAnimations": true, "closingSequence": {"$type": "ScaleAnimationTween"}},
            "children": {"Child": {"UIBackgroundLayout": {}}}})");
        InstallEntries(R"([{"$type": "UILayerAsset",
                            "entry": {"id": "Windows", "value": {"sortOrder": 20, "template": "Layer"}}}])");
    }

    // On failure ASSERT_TRUE leaves just this helper; the calling test goes on.
    void Open() {
        panel->SetActive(true);
        ASSERT_TRUE(engine.RunUntil([this] { return panel->Open(); }));
    }

    // The two frames give loads and releases time to arrive before the count is read.
    int Usages(const std::string& key = KEY) {
        engine.StepFrames(2);
        return assets->Usages(key);
    }

    // Member initialisers run before the constructor's body, so the panel is made before its
    // templates are written.
    std::shared_ptr<Panel> panel = Make<Panel>();
};

}  // namespace

TEST_F(RootWidgetTest, BuildsItsLayoutOnItsLayerAndGivesAllBackWhenDisposed) {
    panel->entry.preloadAssets.emplace_back("Extra");
    // The layer does not exist until the first panel opens on it.
    EXPECT_EQ(UILayers::TryGet("Windows"), nullptr);
    Open();
    EXPECT_EQ(panel->Root()->GetSceneObject().HierarchyPath(), "[Canvas] Windows/[Windows] Panel");
    EXPECT_EQ(UILayers::Get("Windows").canvas->SortingOrder(), 20);
    EXPECT_EQ(panel->child->Layer(), "Windows");
    EXPECT_EQ(Usages() + Usages("Extra"), 2);

    // Clearing first and then deactivating makes the next Open build a new layout. The sum must
    // again be 2, one per template; a hold kept from the first layout would raise it.
    panel->ClearLayout();
    panel->SetActive(false);
    Open();
    EXPECT_EQ(Usages() + Usages("Extra"), 2);

    panel->Dispose();
    EXPECT_EQ(Usages() + Usages("Extra"), 0);
    EXPECT_EQ(UILayers::Get("Windows").rectTransform->ChildCount(), 0);
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(RootWidgetTest, HidingCancelsALoadEveryTime) {
    engine.HoldLoads();
    // The second round starts a load after one was already cancelled, so the cancelling must work
    // more than once.
    for (int round = 0; round < 2; ++round) {
        panel->SetActive(true);
        engine.Step();
        panel->SetActive(false);
    }
    while (!engine.HeldLoads().empty()) engine.FinishLoad(KEY);
    EXPECT_EQ(Usages(), 0);
    EXPECT_FALSE(panel->HasLayout());
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(RootWidgetTest, AFailedLoadIsLoggedAndCanBeTriedAgain) {
    engine.HoldLoads();
    panel->SetActive(true);
    engine.FailLoad(KEY);
    EXPECT_EQ(Usages(), 0);
    EXPECT_THAT(log.Errors(), SizeIs(1));
    EXPECT_TRUE(panel->Active() && !panel->Visible());

    // The failed load left the panel active but not visible, so it has to go inactive before
    // SetActive(true) is a change that loads again.
    panel->SetActive(false);
    panel->SetActive(true);
    engine.FinishLoad(KEY);
    EXPECT_EQ(Usages(), 1);
    EXPECT_EQ(panel->shows, 1);
}

TEST_F(RootWidgetTest, AutoDestroyWaitsInRealTimeUnlessItIsShownAgain) {
    panel->entry.automationMode = LayoutAutomationMode::AutoDestroy;
    panel->entry.autoDestroyDelayMs = 1000;
    Open();
    const Handle<UIBaseLayout> layout = panel->Layout();
    panel->SetActive(false, /*immediate=*/true);
    engine.Run(0.9f);
    // Reopening at 0.9 s of the 1 s delay must drop the countdown, as the next second runs past
    // its end and the layout has to survive.
    Open();
    engine.Run(1);
    panel->SetActive(false, /*immediate=*/true);
    // With the time scale at 0 the delay must still elapse: the layout lives at 0.9 s and is gone
    // at 1.1 s.
    Time::SetTimeScale(0);
    engine.Run(0.9f);
    EXPECT_TRUE(layout);
    engine.Run(0.2f);
    EXPECT_FALSE(layout);
    EXPECT_EQ(Usages(), 0);
}

TEST_F(RootWidgetTest, AutoDestroyWithoutDelayComesAtTheEndOfTheClosing) {
    panel->entry.automationMode = LayoutAutomationMode::AutoDestroy;
    panel->entry.autoDestroyDelayMs = 0;
    for (const bool immediate : {false, true}) {
        Open();
        panel->SetActive(false, immediate);
        // An animated closing keeps the layout until it ends, while an immediate one destroys it
        // within SetActive.
        EXPECT_EQ(panel->HasLayout(), !immediate);
        engine.Run(0.6f);
        EXPECT_TRUE(panel->child->IsDisposed());
        EXPECT_EQ(Usages(), 0);
    }
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(RootWidgetTest, PreparingHoldsTheTemplateAndBuildsNothing) {
    bool isReady = false;
    auto prepared = panel->Prepare([&] { isReady = true; });
    // Usages has to come first, since its frames let the load finish and set isReady.
    EXPECT_EQ(Usages(), 1);
    EXPECT_TRUE(isReady && !panel->HasLayout());

    Open();
    prepared.Dispose();
    // The second Dispose must release nothing more, or it would take the panel's own hold and
    // bring the count to 0.
    prepared.Dispose();
    EXPECT_EQ(Usages(), 1);
}

TEST_F(RootWidgetTest, ADelayedCloseRequestDiesWithTheClosing) {
    Open();
    engine.Await(panel->RequestCloseAsync());
    EXPECT_EQ(panel->closeRequests, 1);

    // Left pending on purpose, so that the closing cancels it. A request made once the panel is
    // closed completes at once and is not counted.
    const Task<> request = panel->RequestCloseAsync();
    panel->SetActive(false);
    engine.Run(1);
    EXPECT_EQ(request.Status(), TaskStatus::Cancelled);
    EXPECT_TRUE(panel->RequestCloseAsync().IsCompleted());
    EXPECT_EQ(panel->closeRequests, 1);
}
