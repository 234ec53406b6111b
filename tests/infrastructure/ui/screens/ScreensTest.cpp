/*
 * Checks which screen is current, which events are raised and which templates stay loaded as
 * screens replace one another. The tests call the dispatcher, which works on a manager shared with
 * the fixture, and the Showed event fills a list of ids that gives the order of showing. A default
 * screen is marked before the manager is initialized, for that is when it is picked up. Settle
 * lets transitions and loads finish, so checks placed before it see a screen in mid-change.
 * TearDown disposes the manager and requires that no template is held and no error is left in the
 * log.
 */
#include <gmock/gmock.h>

#include "infrastructure/ui/screens/DefaultScreenAttribute.h"
#include "infrastructure/ui/screens/RegisterTypes.h"
#include "infrastructure/ui/screens/UIScreen.h"
#include "infrastructure/ui/screens/UIScreenDispatcher.h"
#include "support/panels/PanelStage.h"

namespace {

using namespace Infrastructure;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

struct Loading final : UIScreen<UIBaseScreenLayout> {
    std::string GetEntryId() const override { return "Loading"; }
};
struct Menu final : UIScreen<UIBaseScreenLayout> {
    std::string GetEntryId() const override { return "Menu"; }
};
struct Battle final : UIScreen<UIBaseScreenLayout> {
    std::string GetEntryId() const override { return "Battle"; }
};

/// Made only with a page to open at.
struct Briefing final : UIScreen<UIBaseScreenLayout> {
    explicit Briefing(int page) : page(page) {}
    std::string GetEntryId() const override { return "Briefing"; }
    int page;
};

// Empty types that serve as blockers: the address tells them apart and the type name appears in
// the warning.
struct Cutscene {};
struct Tutorial {};

class ScreensTest : public testing::Test, public PanelStage {
protected:
    ScreensTest() {
        constexpr const char* LAYOUT = R"("UIBaseScreenLayout": {})";
        RegisterUIScreensTypes();
        AddEntry("UIScreenAsset", "Loading", LAYOUT);
        // Preload has the template held before the screen is first shown, and AutoDestroy with a
        // delay of 0 gives it back once the screen has closed.
        AddEntry("UIScreenAsset", "Menu", LAYOUT,
                 R"("automationMode": "Preload, AutoDestroy", "autoDestroyDelayMs": 0)");
        AddEntry("UIScreenAsset", "Battle", LAYOUT);
        Start();
        // Added before the manager is initialized, so that a default shown during Initialize is
        // recorded as well.
        screens.Showed.Add([this](IScreen& screen) { shown.push_back(screen.EntryId()); });
    }

    void TearDown() override {
        manager->Dispose();
        Settle();
        for (const char* id : {"Loading", "Menu", "Battle"}) EXPECT_FALSE(HoldsTemplate(id)) << id;
        // A test that expects an error has to clear the log itself before it ends.
        EXPECT_THAT(log.Errors(), IsEmpty());
    }

    void InitializeWithLoading() {
        DefaultScreenAttribute::Mark<Loading>(/*autoShow=*/true);
        manager->Initialize();
        Settle();
    }

    std::shared_ptr<UIScreenManager> manager = std::make_shared<UIScreenManager>();
    // Must stay below manager, as members are initialized in the order of declaration and this one
    // takes a copy of the pointer.
    UIScreenDispatcher screens{manager};
    std::vector<std::string> shown;
};

TEST_F(ScreensTest, FallBackToTheDefaultWhichCannotBeHidden) {
    // Runs for each of the three shows below: while listeners are being told, no screen counts as
    // current yet.
    screens.Showed.Add([this](IScreen&) { EXPECT_EQ(screens.Current(), nullptr); });
    InitializeWithLoading();
    const Loading& loading = Require(screens.TryGet<Loading>());
    EXPECT_EQ(screens.TryGet<Menu>(), nullptr);
    EXPECT_TRUE(HoldsTemplate("Menu"));

    screens.Show<Menu>();
    // Showing the current screen again does nothing, which is why "Menu" stands only once in the
    // list at the end.
    screens.Show<Menu>();
    // Stops inside the transition, where the leaving screen has grown to 1.075 and faded to about
    // a quarter.
    engine.Run(0.2f);
    EXPECT_NEAR(loading.Layout().container->LocalScale().x, 1.075f, 0.01f);
    EXPECT_NEAR(loading.Layout().canvasGroup->Alpha(), 0.25f, 0.1f);
    Settle();
    EXPECT_EQ(ui.TryFind("[Screen] Loading"), nullptr);

    screens.Hide();
    // The first Hide has already brought back the default, so this one finds nothing that may be
    // hidden and raises no further event.
    screens.Hide();
    // Read before Settle, while the menu is still closing: the returning default goes to the first
    // place among its siblings.
    EXPECT_EQ(loading.Root()->SiblingIndex(), 0);
    Settle();
    EXPECT_NE(ui.TryFind("[Canvas] Screens/[Screen] Loading"), nullptr);
    EXPECT_FALSE(HoldsTemplate("Menu"));
    EXPECT_THAT(shown, ElementsAre("Loading", "Menu", "Loading"));
}

TEST_F(ScreensTest, OneThatCannotBeMadeIsNamedInTheError) {
    InitializeWithLoading();
    // Briefing has no default constructor, so Get cannot make one and throws, while TryGet returns
    // null. The current screen is not affected.
    EXPECT_THAT([&] { (void)screens.Get<Briefing>(); },
                testing::ThrowsMessage<Exception>(
                    AllOf(HasSubstr("Error on getting screen by type [ "), HasSubstr("Briefing ]"))));
    EXPECT_EQ(screens.TryGet<Briefing>(), nullptr);
    EXPECT_EQ(&screens.Get<Loading>(), screens.Current());
}

TEST_F(ScreensTest, WorkWithoutADefault) {
    manager->Initialize();
    EXPECT_THAT(log.Messages(LogLevel::Warning), ElementsAre(EndsWith("No default screen")));

    screens.Show<Menu>();
    // With no default to fall back to, hiding leaves no current screen, and TryShowDefault does
    // nothing.
    screens.Hide();
    screens.TryShowDefault();
    EXPECT_EQ(screens.Current(), nullptr);
}

TEST_F(ScreensTest, TheFirstOfSeveralDefaultsCounts) {
    DefaultScreenAttribute::Mark<Menu>(/*autoShow=*/false);
    // Marking the same type twice is no conflict: the single error names Loading, which
    // InitializeWithLoading marks third.
    DefaultScreenAttribute::Mark<Menu>(/*autoShow=*/false);
    InitializeWithLoading();
    EXPECT_THAT(log.Errors(), ElementsAre(EndsWith("More than one default screen [ Loading")));
    log.Clear();
    // Menu is the default that counts and was marked without autoShow, so nothing appears,
    // although Loading asked for it.
    EXPECT_THAT(shown, IsEmpty());

    screens.TryShowDefault();
    EXPECT_THAT(shown, ElementsAre("Menu"));
}

TEST_F(ScreensTest, ANewDefaultTakesThePlaceOnlyOfTheOldOne) {
    InitializeWithLoading();
    // The current screen is the old default, so the new default replaces it at once.
    screens.SetDefault<Menu>();
    screens.Show<Battle>();
    // Battle is current and not the default, so this shows nothing until Hide falls back to it.
    screens.SetDefault<Loading>();
    EXPECT_THAT(shown, ElementsAre("Loading", "Menu", "Battle"));

    screens.Hide();
    EXPECT_EQ(shown.back(), "Loading");
}

TEST_F(ScreensTest, BlockersKeepTheCurrentOneHiddenUntilTheLastGoes) {
    InitializeWithLoading();
    const Cutscene cutscene;
    const Tutorial tutorial;
    screens.AddShowBlocker(&cutscene);
    // A blocker counts once however often it is added; the warning below speaks of 2 after three
    // calls.
    screens.AddShowBlocker(&cutscene);
    screens.AddShowBlocker(&tutorial);
    EXPECT_FALSE(screens.Current()->Widget().Active());

    // Under a block Show still makes the menu, reports it and returns it, but leaves it inactive
    // until the last blocker is removed.
    const Menu& menu = screens.Show<Menu>();
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ElementsAre(EndsWith("Block show screen (blockers (2):\n\n1. Cutscene\n2. Tutorial)")));
    screens.RemoveShowBlocker(&tutorial);
    EXPECT_FALSE(menu.Active());

    screens.RemoveShowBlocker(&cutscene);
    // Removing a blocker that is already gone changes nothing.
    screens.RemoveShowBlocker(&cutscene);
    EXPECT_TRUE(menu.Active());
    EXPECT_THAT(shown, ElementsAre("Loading", "Menu"));
}

TEST_F(ScreensTest, OneShownByAListenerIsTheOnlyOneLeft) {
    InitializeWithLoading();
    screens.Showed.Add([this](IScreen& screen) {
        if (screen.EntryId() == "Menu") screens.Show<Battle>();
    });

    // The listener shows Battle before this Show returns, so the menu it hands back is already
    // inactive.
    EXPECT_FALSE(screens.Show<Menu>().Active());
    EXPECT_EQ(screens.Current(), screens.TryGet<Battle>());
}

TEST_F(ScreensTest, PreparingHoldsTheTemplateAndShowsNothing) {
    bool isReady = false;
    AssetLease lease = screens.Prepare<Battle>([&] { isReady = true; });
    Settle();
    EXPECT_TRUE(isReady && HoldsTemplate("Battle"));
    // Get makes the screen object without building a layout, even though the template is loaded.
    EXPECT_FALSE(screens.Get<Battle>().HasLayout());

    lease.Dispose();
    Settle();
    EXPECT_FALSE(HoldsTemplate("Battle"));
}

}  // namespace
