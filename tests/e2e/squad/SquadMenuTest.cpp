/*
 * Drives the real game through its squad screens: each test starts in the menu, taps by caption or
 * by point, lets some time run, then compares the model and the visible UI with what a player
 * should get. The fixture's helpers split along that line: some read the live model through
 * GameModelHandler, others press things and wait for the screen to settle. Battles are started
 * from the same fixture to see whether a choice made in the menu reaches the fight. Where a change
 * must survive, the game is launched again before the model is read once more.
 */
#include <functional>

#include <fmt/format.h>

#include "corvantis/services/ServiceLocator.h"
#include "e2e/GameTest.h"
#include "engine/platform/Screen.h"
#include "game/battle/setup/SettingsStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/stats/StatsContext.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "game/client/GameService.h"
#include "game/client/SquadService.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/screens/common/EntryIds.h"
#include "game/screens/squad/SquadSelectionWindow.h"
#include "game/screens/widgets/CharacterHealthWidget.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"
#include "interop/events/CharacterEvents.h"
#include "interop/events/InventoryEvents.h"
#include "interop/model/GameModel.h"

using namespace Corvantis;
using namespace Engine;
using namespace Game;
using namespace GameLogic;
using namespace GameMeta;
using namespace GameUI;
using namespace Ostrevan;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The player has won the first level: Ilvane and Brannoc are the squad, Sorrel waits, and the others are locked.
struct SquadMenu : GameTest {
    // The heroes count on from NO_INDEX, so ILVANE is one more than NOBODY. The values are used as
    // character indexes and are compared with the squad's slots, where NOBODY stands for an empty
    // one.
    enum Hero { NOBODY = NO_INDEX, ILVANE, BRANNOC, SORREL };

    void SetUp() override { LaunchIntoMenu(); }

    // A reference to the live model: whoever needs an earlier state to compare with has to copy it
    // first.
    static const GameModel& Model() { return GameModelHandler::RequireGameModel(); }
    // In slot order, with empty slots included, so the position in the list is the slot.
    static const std::vector<int>& Squad() { return Model().CharactersGameModel.Selection->SelectedIndexes; }
    static const CharacterClientModel& Ilvane() { return ServiceLocator<CharacterService>::Get()[ILVANE]; }
    // The price of the next level from where Ilvane stands now, so read it before an upgrade if it
    // is to be compared afterwards. It takes the first resource of the price alone.
    static int UpgradeCost() { return Ilvane().UpgradeRequirements().resourcesToNextLevel.resources.at(0).count; }
    static int Coins() { return Model().InventoryGameModel.ReadResource(0).Count; }
    static bool IsWindowShown() {
        return ServiceLocator<Infrastructure::UIWindowDispatcher>::Require().IsShow<SquadSelectionWindow>();
    }

    // The event carries a change, not a total, so the difference is sent: with 120 coins,
    // SetCoins(0) sends -120.
    static void SetCoins(int count) {
        GameModelHandler::SendEvent(ChangeResourceEvent({0, NO_INDEX}, count - Coins(), EventPriority::Passive));
    }

    void StartBattle() {
        GameService& service = ServiceLocator<GameService>::Require();
        service.Play(service[0]);
        WaitForScreen(ScreenType::HUD);
    }

    /// Enough for Ilvane's next level. Returns her health in that battle.
    float EarnExperience() {
        StartBattle();
        // Read before the experience is granted and while the battle still runs, since the squad's
        // entities belong to it.
        const float health = MaxHealthOf(0);
        EXPECT_TRUE(GameModelHandler::SendEvent(AddCharacterRewardExperienceEvent(0, 2000)));
        ServiceLocator<GameCompletionStatePart>::Require().WinGame();
        ServiceLocator<GameService>::Require().Stop();
        Run(2);
        LaunchIntoMenu();
        return health;
    }

    // Needs a running battle. The index is a place among the battle's characters, not a Hero.
    static float MaxHealthOf(int squadIndex) {
        const Entity member = ServiceLocator<PlayerStatePart>::Require().squadData.characters[squadIndex];
        return StatsContext().Read(member, StatType::Health).limitedStat.maxValue.Value();
    }

    // The wait gives windows and menus time to open or close. A test that cares about the moment
    // right after a press clicks without this helper.
    void Tap(std::string_view text) {
        UI().ClickText(text);
        Run(0.8f);
    }

    /// In the window if that is open, or else in the tab.
    SceneObject& Slot(int index) const {
        return UI().Find("Slots").GetComponentsInChildren<SquadToggleLayout>().at(index)->GetSceneObject();
    }

    void TapSlot(int index) {
        UI().Click(Slot(index));
        Run(0.8f);
    }

    /// Beside the window, on neither bar.
    static constexpr Vec2 OUTSIDE{5, 300};

    void TapOutside() {
        Frames().Click(OUTSIDE);
        Run(0.8f);
    }

    /// The captions of the open menu; those that cannot be pressed in brackets.
    std::vector<std::string> Menu() const {
        std::vector<std::string> captions;
        const SceneObject* menu = UI().TryFind("Menu");
        if (!menu) return captions;
        for (const auto* command : menu->GetComponentsInChildren<Infrastructure::UILabeledButton>()) {
            const std::string& caption = command->label->GetText();
            captions.push_back(command->button->Interactable() ? caption : "[" + caption + "]");
        }
        return captions;
    }
};

// Follows one squad through add, swap, remove and replace, each step starting from the slots that
// the last one left, then through a new launch and into battle.
TEST_F(SquadMenu, ASquadIsChosenKeptAndTakenIntoBattle) {
    SetCoins(0);
    Tap("Squad");
    EXPECT_NE(UI().TryFind("Slots/Slot/Marker"), nullptr) << "Sorrel could join";
    EXPECT_NE(UI().FindText("Squad").GetComponentInParent<Button>()->GetComponentInChildren<IndicatorWidgetLayout>(),
              nullptr);
    ScreenshotInBothLanguages("squad_tab");

    // Slots count from 0, so this is the third, the first free one.
    TapSlot(2);
    EXPECT_EQ(UI().TryFindText("Map"), nullptr) << "the navigation makes way";
    ScreenshotInBothLanguages("squad_window_free_slot");
    Tap("Maelis");
    EXPECT_THAT(Menu(), ElementsAre("Info", "[Add]"));
    ScreenshotInBothLanguages("squad_window_locked");
    // A press on the disabled command must leave the squad as it was.
    Tap("Add");
    EXPECT_THAT(Squad(), ElementsAre(ILVANE, BRANNOC, NOBODY, NOBODY));

    TapSlot(2);
    Tap("Sorrel");
    EXPECT_THAT(Menu(), ElementsAre("Info", "Add"));
    Tap("Add");
    EXPECT_THAT(Menu(), IsEmpty());
    EXPECT_THAT(Squad(), ElementsAre(ILVANE, BRANNOC, SORREL, NOBODY));

    // Slot 2 is still the chosen one and now holds Sorrel, while Ilvane stands in slot 0. Swap
    // therefore exchanges slots 0 and 2.
    Tap("Ilvane");
    EXPECT_THAT(Menu(), ElementsAre("Info", "Swap", "Replace"));
    ScreenshotInBothLanguages("squad_window_menu");
    Tap("Swap");
    EXPECT_THAT(Squad(), ElementsAre(SORREL, BRANNOC, ILVANE, NOBODY));

    TapSlot(1);
    Tap("Brannoc");
    EXPECT_THAT(Menu(), ElementsAre("Info", "Remove"));
    Tap("Remove");
    // Brannoc has just left the squad and has no slot to give in exchange, so Replace comes
    // without Swap. Ilvane drops out of slot 2: SORREL, NOBODY, NOBODY's neighbour ILVANE becomes
    // SORREL, NOBODY, BRANNOC.
    TapSlot(2);
    Tap("Brannoc");
    EXPECT_THAT(Menu(), ElementsAre("Info", "Replace"));
    Tap("Replace");
    EXPECT_THAT(Squad(), ElementsAre(SORREL, NOBODY, BRANNOC, NOBODY));

    UI().Click("Close");
    Run(1);
    EXPECT_THAT(UI().Texts(), testing::IsSupersetOf({"Sorrel", "Brannoc", "Map"}));
    EXPECT_EQ(UI().TryFindText("Ilvane"), nullptr);

    LaunchIntoMenu();
    EXPECT_THAT(Squad(), ElementsAre(SORREL, NOBODY, BRANNOC, NOBODY));
    StartBattle();
    const auto& fighters = ServiceLocator<SettingsStatePart>::Require().playerSquad;
    // The empty slot between the two is left out, so slot 2 becomes fighter 1. The assertion ends
    // the test before a shorter list is indexed.
    ASSERT_EQ(fighters.Count(), 2);
    EXPECT_EQ(fighters[0].characterIndex, SORREL);
    EXPECT_EQ(fighters[1].characterIndex, BRANNOC);
}

// Tries the purchase one coin short, then with plenty, and compares level, coins and battle health
// with those from before.
TEST_F(SquadMenu, AnUpgradeIsPaidOnceKeptAndFeltInBattle) {
    const float healthBefore = EarnExperience();
    const int cost = UpgradeCost();
    SetCoins(cost - 1);
    Tap("Squad");
    TapSlot(0);
    Tap("Ilvane");
    Tap("Info");
    ScreenshotInBothLanguages("squad_details_too_dear");
    // A copy, because Model() refers to the live model and would otherwise be compared with
    // itself.
    const GameModel before = Model();
    Tap("Upgrade");
    EXPECT_EQ(Model(), before);

    TapOutside();
    ASSERT_TRUE(IsWindowShown()) << "the details go first";
    TapOutside();
    ASSERT_FALSE(IsWindowShown());

    SetCoins(5000);
    // Gives the tab a moment to show what the new coins allow.
    Run(0.1f);
    EXPECT_NE(UI().TryFind("Character/Upgrade"), nullptr);
    ScreenshotInBothLanguages("squad_tab_upgrade");
    TapSlot(0);
    Tap("Ilvane");
    EXPECT_THAT(Menu(), ElementsAre("Upgrade", "Remove"));
    Tap("Upgrade");
    EXPECT_EQ(Ilvane().Level(), 1) << "the menu only opens the details";
    ScreenshotInBothLanguages("squad_details");

    // One point for both clicks, with no Run between them, as a hasty double tap. A second payment
    // would show as level 3 or as fewer than 5000 - cost coins.
    const Vec2 buy = UI().PointOn(UI().Find("Buy")).value();
    Frames().Click(buy);
    Frames().Click(buy);
    Run(0.5f);
    EXPECT_EQ(Ilvane().Level(), 2);
    EXPECT_NE(UI().TryFindText(std::to_string(5000 - cost)), nullptr);

    LaunchIntoMenu();
    EXPECT_EQ(Ilvane().Level(), 2);
    EXPECT_EQ(Coins(), 5000 - cost);
    StartBattle();
    EXPECT_GT(MaxHealthOf(0), healthBefore);
}

TEST_F(SquadMenu, TheLastMemberStaysAndNoMenuOutlivesItsMoment) {
    SetCoins(0);
    Tap("Squad");
    // The point is taken while the tab's slots are in view, because Slot() looks in the window
    // once that is open. The second click must neither close the window nor disturb the choice of
    // slot 1.
    const Vec2 slot = UI().PointOn(Slot(1)).value();
    Frames().Click(slot);
    Frames().Click(slot);
    Run(1);
    ASSERT_TRUE(IsWindowShown());
    Tap("Brannoc");
    Tap("Remove");
    // With Brannoc gone Ilvane is the last member, so Remove is shown but disabled, and pressing
    // it changes nothing.
    TapSlot(0);
    Tap("Ilvane");
    EXPECT_THAT(Menu(), ElementsAre("Info", "[Remove]"));
    Tap("Remove");
    EXPECT_THAT(Squad(), ElementsAre(ILVANE, NOBODY, NOBODY, NOBODY));

    UI().Click("Header");
    EXPECT_THAT(Menu(), IsEmpty()) << "a touch elsewhere";

    // All the heroes fit, so the grid scrolls only once it is made lower.
    auto& roster = UI().Find<RectTransform>("Roster");
    roster.SetOffsetMin(roster.OffsetMin() + Vec2(0, 60));
    Run(0.1f);
    // Not Tap, whose wait would let the grid arrive and the menu open.
    UI().ClickText("Odrun");
    ASSERT_THAT(Menu(), IsEmpty()) << "the grid is on its way there";
    TapOutside();
    // Time enough has passed by now for a menu left pending to turn up late, which it must not.
    TapSlot(0);
    EXPECT_THAT(Menu(), IsEmpty());

    Tap("Odrun");
    auto& grid = UI().Find<Infrastructure::UIScrollLayout>("Roster");
    for (const bool staysOpen : {true, false}) {
        // The shift adds up from where the menu opened: after 4 it stays, after 8 it is gone.
        // Measuring each step by itself would keep it open both times.
        grid.SetScrollPosition(grid.ScrollPosition() - 4);
        Run(0.1f);
        EXPECT_EQ(!Menu().empty(), staysOpen);
    }

    // Leaves a menu open in an open window, so that the battle starts over both.
    Tap("Ilvane");
    StartBattle();
    Run(1);
    EXPECT_FALSE(IsWindowShown()) << "it leaves with the main menu";
}

// Runs each way of closing at two screen sizes, once pressing the tab 0.1 s into the fade and once
// 2 s after, 20 rounds in all.
TEST_F(SquadMenu, APressOnATabWhileAWindowFadesOutOpensThatTab) {
    // In the middle, as a finger gives it: the driver's own clicks would look for a point that takes the press.
    const auto pressCentre = [this](std::string_view name) {
        Frames().Click(RectTransform::Of(UI().Find(name)).ScreenRect().Center());
    };
    const auto openHeroes = [this] { TapSlot(0); };
    const auto openSettings = [this] {
        UI().Click("Settings");
        Run(0.8f);
    };
    // Each leaves the window as its closing begins.
    const struct {
        std::string_view way;
        std::function<void()> open;
        // Ends with the closing click and no wait after it, so that the loop decides how much of
        // the fade goes by.
        std::function<void()> close;
    } ways[] = {
        {"the heroes' close button", openHeroes, [&] { pressCentre("Close"); }},
        {"a tap beside the heroes", openHeroes, [this] { Frames().Click(OUTSIDE); }},
        {"the heroes' close button while a menu is open", openHeroes,
         [&] {
             Tap("Ilvane");
             pressCentre("Close");
         }},
        {"two taps beside the heroes from the details", openHeroes,
         [this] {
             Tap("Ilvane");
             Tap("Info");
             TapOutside();
             Frames().Click(OUTSIDE);
         }},
        {"the settings' close button", openSettings, [&] { pressCentre("Close"); }},
    };
    for (const IVec2 size : {Screen::DEFAULT_SIZE, IVec2(1280, 720)}) {
        Screen::ReportSize(size);
        // Lets the layout follow the new size before points are measured on it.
        Run(0.5f);
        for (const auto& [way, open, close] : ways) {
            // Within the moment that it takes to fade out, and long after.
            for (const bool fading : {true, false}) {
                SCOPED_TRACE(fmt::format("{}x{}, {}, {}", size.x, size.y, way, fading ? "as it fades" : "2 s later"));
                // The round before ended on the map, so each one returns to the squad tab first.
                Tap("Squad");
                // Where the player saw the tab before the window came.
                const Vec2 map =
                    UI().FindText("Map").GetComponentInParent<Button>()->GetRectTransform().ScreenRect().Center();
                // Only after the tab's place is known: the navigation, and the "Map" caption with
                // it, goes away while the window is open.
                open();
                ASSERT_NE(UI().TryFind("Dimmer"), nullptr);
                close();
                Run(fading ? 0.1f : 2);
                // The dimmer tells whether the fade is still under way, which proves that the
                // press below comes at the intended moment.
                EXPECT_EQ(UI().TryFind("Dimmer") != nullptr, fading);
                const bool pictured = fading && way == ways[0].way;
                if (pictured) Screenshot(fmt::format("squad_window_fading_{}x{}", size.x, size.y));
                // Clicks the bare point, so whatever lies on top there takes the press. A fading
                // window that still caught it would keep the map from opening.
                Frames().Click(map);
                Run(0.8f);
                EXPECT_NE(UI().TryFindText("Quick play"), nullptr);
                if (pictured) Screenshot(fmt::format("squad_map_tapped_in_fade_{}x{}", size.x, size.y));
                EXPECT_FALSE(IsWindowShown());
            }
        }
    }
}

// Peels off one layer for each press of the key: the menu or the details, then the window, then
// nothing.
TEST_F(SquadMenu, TheBackKeyGoesBackAsTheCloseButtonDoes) {
    const auto back = [this] {
        Frames().TapKey(Key::Escape);
        Run(0.8f);
    };
    const auto settingsShown = [] {
        return ServiceLocator<Infrastructure::UIWindowDispatcher>::Require().IsShow(WindowType::SETTINGS);
    };
    back();
    EXPECT_NE(UI().TryFindText("Quick play"), nullptr) << "nothing to go back from";

    Tap("Squad");
    TapSlot(0);
    Tap("Ilvane");
    ASSERT_THAT(Menu(), ElementsAre("Info", "Remove"));
    back();
    ASSERT_TRUE(IsWindowShown()) << "the menu goes first";
    EXPECT_THAT(Menu(), IsEmpty());
    Screenshot("squad_window_back_from_menu");
    // The same hero again: had the key hidden the menu without ending the choice, this tap could
    // close it instead of opening it.
    Tap("Ilvane");
    ASSERT_THAT(Menu(), ElementsAre("Info", "Remove")) << "as after a touch elsewhere";
    Tap("Info");
    ASSERT_NE(UI().TryFind("Details"), nullptr);
    back();
    ASSERT_TRUE(IsWindowShown()) << "the details go first";
    EXPECT_EQ(UI().TryFind("Details"), nullptr);
    Screenshot("squad_window_back_from_details");
    back();
    EXPECT_FALSE(IsWindowShown());
    EXPECT_NE(UI().TryFindText("Map"), nullptr);

    UI().Click("Settings");
    Run(0.8f);
    ASSERT_TRUE(settingsShown());
    back();
    EXPECT_FALSE(settingsShown());
    EXPECT_NE(UI().TryFind("Slots"), nullptr) << "and only the window";
}

// Shows the widget by itself on a canvas of its own, while a battle supplies the living and the
// fallen member.
TEST_F(SquadMenu, TheHealthBarOfAFallenMemberIsEmpty) {
    StartBattle();
    ClickWhenPressable("Cards/Card");
    Run(1);
    const SceneObject& root = UI().Load(
        R"({"Rect": {}, "Canvas": {}, "children": {"Health": {"include": "ui/menu/shared/CharacterHealth"}}})");
    const auto bar = Infrastructure::UIFactory::CreateWidget<CharacterHealthWidget>();
    bar->SetupLayout(root.GetComponentInChildren<CharacterHealthWidgetLayout>());
    SquadData& squad = ServiceLocator<PlayerStatePart>::Require().squadData;
    squad.KillCharacter(squad.characters[1]);
    // Lets the death take effect before the bar reads the member.
    Run(0.2f);

    bar->Show({.squadIndex = 0});
    EXPECT_EQ(bar->Layout().fillImage->FillAmount(), 1);
    // Unhurt, so the same number stands on both sides of the slash.
    EXPECT_EQ(bar->Layout().healthText->GetText(), fmt::format("<sprite=0>{0}/{0}", MaxHealthOf(0)));
    bar->Show({.squadIndex = 1});
    // Both numbers are 0 here, and a plain division of the two would give no usable fill.
    EXPECT_EQ(bar->Layout().fillImage->FillAmount(), 0);
    EXPECT_EQ(bar->Layout().healthText->GetText(), "<sprite=0>0/0");
    bar->Dispose();
}

}  // namespace
