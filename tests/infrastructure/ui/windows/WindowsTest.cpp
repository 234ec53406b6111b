/*
 * Plays short window sessions on a simulated engine stage and compares what was opened, closed and
 * recorded with an expected order. Tests ask the dispatcher for windows, the manager behind it
 * stacks them, and two logs grow: the pages of each window and the events of the fixture. The logs
 * differ, because covering a window runs its hide hook but raises no Hidden event. Tests run the
 * engine by seconds, by steps or until it settles, so they can stop in the middle of an animation
 * or a load. TearDown adds a check for leftovers to every test.
 */
#include <gmock/gmock.h>

#include "infrastructure/ui/roots/UILayers.h"
#include "infrastructure/ui/windows/RegisterTypes.h"
#include "infrastructure/ui/windows/UIWindow.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"
#include "support/panels/PanelStage.h"

namespace {

using namespace Infrastructure;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

struct Page {
    int number = 0;

    bool operator==(const Page&) const = default;
};

// The letter makes each instantiation a type of its own, and returning {ID} builds a string of
// that one character, so Window<'A'> answers to the entry "A".
template <char ID>
struct Window final : UIWindow<UIBaseWindowLayout, Page> {
    /// The page at each opening, and its negative at each closing.
    std::vector<int> pages;
    // Runs after the negative page is recorded and before the Hidden event of the same closing.
    Action onHide;

    std::string GetEntryId() const override { return {ID}; }
    void OnShow(Page& page) override { pages.push_back(page.number); }
    void OnHide(Page& page) override {
        pages.push_back(-page.number);
        onHide.TryInvoke();
    }
};
using A = Window<'A'>;
using B = Window<'B'>;
using C = Window<'C'>;

/// Preloaded, and destroyed as soon as it has closed.
struct Brief final : UIWindow<UIBaseWindowLayout> {
    std::string GetEntryId() const override { return "Brief"; }
};

// Reads the record that the window holds now; any_cast throws if that is not a Page. A covered
// window yields 0, the default page, until it comes back.
int PageOf(const IWindow& window) {
    return std::any_cast<Page>(window.GetArgs()).number;
}

class WindowsTest : public testing::Test, public PanelStage {
protected:
    WindowsTest() {
        constexpr const char* LAYOUT = R"("UIBaseWindowLayout": {"close": "#Close"})";
        RegisterUIWindowsTypes();
        AddEntry("UIWindowAsset", "A", LAYOUT);
        AddEntry("UIWindowAsset", "B", LAYOUT);
        // A and B name no automation mode, so their templates are loaded on demand, while C and
        // Brief are loaded ahead.
        AddEntry("UIWindowAsset", "C", LAYOUT, R"("automationMode": "Preload")");
        AddEntry("UIWindowAsset", "Brief", LAYOUT,
                 R"("automationMode": "Preload, AutoDestroy", "autoDestroyDelayMs": 0)");
        Start();
        manager = std::make_shared<UIWindowManager>();
        windows.emplace(manager);
        windows->Shown.Add([this](IWindow& window) { events.push_back("+" + window.EntryId()); });
        windows->Hidden.Add([this](IWindow& window) { events.push_back("-" + window.EntryId()); });
    }

    // Dispose must bear a second call, since one test has already disposed of the manager by this
    // point. Errors logged during a test fail it here, even if its own expectations held.
    void TearDown() override {
        manager->Dispose();
        Settle();
        for (const char* id : {"A", "B", "C", "Brief"}) EXPECT_FALSE(HoldsTemplate(id)) << id;
        EXPECT_EQ(ui.TryFind("Close"), nullptr);
        EXPECT_THAT(log.Errors(), IsEmpty());
    }

    // Settles before returning, so the window has finished opening. The reference stays usable
    // after the window closes, and tests go on reading its pages then.
    template <class T>
    T& Open(int page) {
        T& window = windows->Show<T>(Page{page});
        Settle();
        return window;
    }

    std::shared_ptr<UIWindowManager> manager;
    // Optional because it needs the manager, which the constructor makes only after Start.
    std::optional<UIWindowDispatcher> windows;
    std::vector<std::string> events;
};

TEST_F(WindowsTest, CoveredOnesComeBackInReverseWithTheirRecords) {
    A& a = Open<A>(1);
    B& b = Open<B>(2);
    Open<C>(3);
    EXPECT_FALSE(a.Visible());
    // The covered window has given up its record, yet it reopens below with page 1, so the record
    // is kept apart from the window meanwhile.
    EXPECT_EQ(PageOf(a), 0);
    EXPECT_TRUE(windows->IsShow<A>() && windows->IsShow("B") && windows->IsShow("C"));

    for (const char* name : {"[Window] C", "[Window] B", "[Window] A"}) {
        ui.Click(std::string("[Canvas] Windows/") + name + "/Container/Close");
        Settle();
    }

    EXPECT_THAT(a.pages, ElementsAre(1, -1, 1, -1));
    EXPECT_THAT(b.pages, ElementsAre(2, -2, 2, -2));
    // A was hidden and shown again by its hooks when covered and uncovered, but only its first
    // opening and final closing appear here.
    EXPECT_THAT(events, ElementsAre("+A", "+B", "+C", "-C", "-B", "-A"));
    EXPECT_FALSE(windows->IsShow<A>() || windows->TryHideCurrent());
}

TEST_F(WindowsTest, SpringsOpenAndShrinksShut) {
    A& a = windows->Show<A>();
    ASSERT_TRUE(engine.RunUntil([&] { return a.Visible(); }));
    const auto scale = [&] { return a.Layout().container->LocalScale().x; };
    EXPECT_GT(scale(), 1.05f);
    EXPECT_LT(a.Layout().canvasGroup->Alpha(), 0.2f);
    engine.Run(0.3f);
    EXPECT_LT(scale(), 1) << "overshoots";
    Settle();
    EXPECT_EQ(scale(), 1);

    a.RequestClose();
    // The fade is over by 0.25 s, but the window stays visible until the shrinking ends, which
    // happens before 0.35 s at a scale of 0.9.
    engine.Run(0.25f);
    EXPECT_TRUE(a.Visible());
    EXPECT_EQ(a.Layout().canvasGroup->Alpha(), 0);
    engine.Run(0.1f);
    EXPECT_FALSE(a.Visible());
    EXPECT_FLOAT_EQ(scale(), 0.9f);
}

TEST_F(WindowsTest, IsShownAgainAtOnceOnlyForAnotherRecord) {
    A& a = Open<A>(1);
    windows->Show<A>(Page{1});
    windows->Show<A>();
    windows->Show<A>(Page{2});

    EXPECT_TRUE(a.Open());
    // An equal record and a call without one both leave the window alone; only page 2 closes and
    // reopens it. All four calls of Show still add an event.
    EXPECT_THAT(a.pages, ElementsAre(1, -1, 2));
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(WindowsTest, KeepsItsRecordWhenItComesBackWhileStillClosing) {
    A& a = Open<A>(1);
    windows->Show<B>();
    // Closing takes longer than 0.25 s, so after 0.1 s A is still on its way out when it is called
    // back. A late reset from the abandoned closing would leave page 0.
    engine.Run(0.1f);
    windows->TryHideCurrent();
    Settle();

    EXPECT_TRUE(a.Open() && a.Visible());
    EXPECT_EQ(PageOf(a), 1);
    EXPECT_THAT(a.pages, ElementsAre(1, -1, 1));
}

TEST_F(WindowsTest, TakesPressesAgainWhenItComesBackWhileStillFadingOut) {
    Open<A>(1);
    windows->Show<B>();
    engine.Run(0.1f);
    windows->TryHideCurrent();
    Settle();
    // The last "-A" can come only from this press, so the button must react again after the
    // interrupted fade.
    ui.Click("[Window] A/Container/Close");

    EXPECT_THAT(events, ElementsAre("+A", "+B", "-B", "-A"));
}

TEST_F(WindowsTest, TheBackKeyGoesToTheWindowOnTopAsItsCloseButtonWould) {
    EXPECT_FALSE(windows->GoBack());
    A& a = Open<A>(1);
    Open<B>(2);
    EXPECT_TRUE(windows->GoBack());
    Settle();
    EXPECT_TRUE(a.Open());

    Engine::Button& close = *a.Layout().close;
    // The first round makes the button inactive but interactable, the second active but not
    // interactable. In both the key counts as handled while A stays open.
    for (const bool off : {true, false}) {
        close.GetSceneObject().SetActive(!off);
        close.SetInteractable(off);
        EXPECT_TRUE(windows->GoBack()) << "nothing under it may answer";
    }
    EXPECT_TRUE(a.Open());
    close.SetInteractable(true);
    EXPECT_TRUE(windows->GoBack());
    EXPECT_FALSE(windows->GoBack()) << "once it has begun to close";
    EXPECT_THAT(events, ElementsAre("+A", "+B", "-B", "-A"));
}

// Parking A again replaces its earlier place in the stack. C uncovers A with page 3, A uncovers B,
// and nothing is left under B, so "-A" appears once.
TEST_F(WindowsTest, OneParkedTwiceComesBackOnceWithItsLatestRecord) {
    A& a = Open<A>(1);
    Open<B>(2);
    Open<A>(3);
    Open<C>(4);

    windows->TryHideCurrent();
    EXPECT_EQ(PageOf(a), 3);
    while (windows->TryHideCurrent()) {
    }
    EXPECT_THAT(events, ElementsAre("+A", "+B", "+A", "+C", "-C", "-A", "-B"));
}

TEST_F(WindowsTest, HiddenAndClearedOnesDoNotComeBack) {
    EXPECT_FALSE(windows->TryHide<A>());
    Open<A>(1);
    B& b = Open<B>(2);
    C& c = Open<C>(3);
    // A is covered at this point, so hiding it succeeds without a Hidden event; it merely loses
    // its place in the stack.
    EXPECT_TRUE(windows->TryHide<A>());
    manager->Clear(b);
    windows->TryHideCurrent();
    EXPECT_FALSE(windows->TryHideCurrent());

    Open<C>(4);
    manager->Clear(c);
    Settle();
    EXPECT_FALSE(windows->TryHideCurrent());

    Open<B>(5);
    Open<A>(6);
    manager->HideAll();
    EXPECT_THAT(events, ElementsAre("+A", "+B", "+C", "-C", "+C", "+B", "+A", "-A", "-B"));
    EXPECT_FALSE(windows->IsShow("A") || windows->IsShow("B"));
}

TEST_F(WindowsTest, OneShownByAClosingHookCanBeClosed) {
    // The hook shows B while A is still closing, which is why "+B" comes before "-A".
    Open<A>(1).onHide = [this] { windows->Show<B>(); };
    windows->TryHideCurrent();
    Settle();
    ui.Click("[Window] B/Container/Close");

    EXPECT_THAT(events, ElementsAre("+A", "+B", "-A", "-B"));
}

TEST_F(WindowsTest, ARefusedRequestChangesNothing) {
    A& a = Open<A>(1);

    // Brief takes no record, so being given a Page is refused before A is covered.
    EXPECT_THAT([&] { windows->Show<Brief>(Page{}); },
                ThrowsMessage<Exception>(StrEq("Passed null args (EmptyWindowArgs) to window of type: [Brief]")));
    EXPECT_THROW(windows->Show<Window<'Z'>>(), Exception);
    EXPECT_THROW(a.Initialize(), Exception);

    EXPECT_TRUE(a.Open());
    EXPECT_FALSE(windows->TryHide<Window<'Z'>>());
    EXPECT_THAT(events, ElementsAre("+A"));
}

TEST_F(WindowsTest, APreloadEndsWithTheFirstClosingOnlyIfTheLayoutDestroysItself) {
    Settle();
    EXPECT_FALSE(HoldsTemplate("A"));
    EXPECT_TRUE(HoldsTemplate("Brief"));

    Open<C>(1);
    const Brief& brief = windows->Show<Brief>();
    Settle();
    ui.Click("[Window] Brief/Container/Close");
    windows->TryHideCurrent();
    Settle();

    // The window object outlives its layout, so it can still be asked whether it has one.
    EXPECT_FALSE(brief.HasLayout() || HoldsTemplate("Brief"));
    EXPECT_TRUE(HoldsTemplate("C"));
}

TEST_F(WindowsTest, OneCoveredInMidLoadOpensOnlyWhenItComesBack) {
    engine.HoldLoads();
    A& a = windows->Show<A>(Page{1});
    engine.Step();
    windows->Show<B>();
    engine.Step();
    windows->TryHideCurrent();
    engine.Step();
    EXPECT_THAT(a.pages, IsEmpty());

    while (!engine.HeldLoads().empty()) engine.FinishLoad(engine.HeldLoads().front());
    Settle();
    // The page is recorded once, with the original record, although A was covered and uncovered
    // before its load ended. B was hidden before its load ended, and its template is let go.
    EXPECT_THAT(a.pages, ElementsAre(1));
    EXPECT_FALSE(HoldsTemplate("B"));
}

TEST_F(WindowsTest, MayAllBeDisposedFromAClickInMidAnimationAndMidLoad) {
    Open<A>(1);
    windows->Show<C>();
    engine.Run(0.1f);
    // Starts a load and disposes of everything from inside the Hidden event, while C is still
    // opening and A is still closing.
    windows->Hidden.Add([this](IWindow&) {
        windows->Show<B>();
        manager->Dispose();
    });

    ui.Click("[Window] C/Container/Close");
    EXPECT_FALSE(windows->IsShow("A") || windows->TryHideCurrent());
}

TEST_F(WindowsTest, LayersAreMadeOnDemandAndSortedByTheirEntries) {
    EXPECT_EQ(UILayers::TryGet(RootLayerType::POPUPS), nullptr);
    const UILayerLayout& popups = UILayers::Get(RootLayerType::POPUPS);
    const int windowsOrder = UILayers::Get(RootLayerType::WINDOWS).canvas->SortingOrder();

    EXPECT_EQ(UILayers::TryGet(RootLayerType::POPUPS), &popups);
    // A difference above 3 leaves at least three sorting orders free between neighbouring layers.
    EXPECT_GT(popups.canvas->SortingOrder(), windowsOrder + 3);
    EXPECT_GT(windowsOrder, UILayers::Get(RootLayerType::SCREENS).canvas->SortingOrder() + 3);
    EXPECT_THROW(UILayers::Get(RootLayerType::TOOLTIPS), Exception);
}

}  // namespace
