/*
 * Plays through the spells tab and the spell window: filling decks, buying upgrades, and the demo
 * battle that runs while the window is open. Taps go in by visible caption or by strip position,
 * and results are read from the model, from the captions of the buttons and from the settings of
 * the running battle. The tab and the window show the same deck and hand each other the selected
 * slot and the scroll position, so many checks open one from the other and come back. Frames must
 * run after each input before the state is read, and most helpers do that themselves.
 */
#include <functional>

#include <fmt/format.h>

#include "corvantis/services/ServiceLocator.h"
#include "e2e/GameTest.h"
#include "engine/platform/Screen.h"
#include "game/battle/setup/SettingsStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/client/GameService.h"
#include "game/config/meta/SpellMetaUpgradeLineConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/screens/spells/SpellScrollItem.h"
#include "game/screens/spells/SpellWindow.h"
#include "infrastructure/localization/Localization.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"
#include "interop/events/CharacterEvents.h"
#include "interop/events/InventoryEvents.h"
#include "interop/events/SpellEvents.h"
#include "interop/model/GameModel.h"

using namespace Corvantis;
using namespace Engine;
using namespace Game;
using namespace GameLogic;
using namespace GameMeta;
using namespace GameUI;
using namespace Infrastructure;
using namespace Ostrevan;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The player has won the first level. The strip holds Ilvane's Bolt and two free slots, then Brannoc's Cleave and one.
struct SpellMenu : GameTest {
    // Bolt follows NONE, so its value is NO_INDEX plus one. The numbering matches the model only
    // while NO_INDEX is -1.
    enum SpellIndex { NONE = NO_INDEX, BOLT, CLEAVE, BOOMERANG, METEOR = 5, ORBIT };
    enum Hero { ILVANE, BRANNOC, SORREL, ODRUN };
    // Positions along the strip, own spells included. SORRELS_OWN exists only once Sorrel has
    // joined the squad.
    enum Place { ILVANES_OWN, ILVANES_FIRST, ILVANES_SECOND, BRANNOCS_OWN, BRANNOCS_FIRST, SORRELS_OWN };
    enum Resource { COINS = 0, TOMES = 2 };

    void SetUp() override {
        LaunchIntoMenu();
        Tap("Spells");
    }

    static const GameModel& Model() { return GameModelHandler::RequireGameModel(); }
    // The chosen spells without the hero's own one; a free slot holds NONE.
    static std::vector<int> DeckOf(Hero hero) {
        return Model().SpellsGameModel.Decks()[hero].SelectedSpellModelIndexes;
    }
    static const SpellClientModel& Spell(SpellIndex index) { return ServiceLocator<SpellService>::Get()[index]; }
    static int Count(Resource resource) { return Model().InventoryGameModel.ReadResource(resource).Count; }
    static UIWindowDispatcher& Windows() { return ServiceLocator<UIWindowDispatcher>::Require(); }
    static GameMode Mode() { return ServiceLocator<GameService>::Require().Mode(); }
    static const SettingsStatePart& Battle() { return ServiceLocator<SettingsStatePart>::Require(); }

    static void SetCount(Resource resource, int count) {
        // The event carries a change and not a total: with 120 coins, SetCount(COINS, 500) sends
        // 380. A target below the present count sends a negative number.
        GameModelHandler::SendEvent(
            ChangeResourceEvent({resource, NO_INDEX}, count - Count(resource), EventPriority::Passive));
    }

    /// What the backend does when it answers.
    void InstallModelAgain() const {
        // The values stay the same but the object is a new one, so views that were built on the
        // former model have to bind again.
        GameModelHandler::SetupModel(std::make_shared<GameModel>(Model()));
        Run(0.5f);
    }

    /// The spell, its level and its carrier's place in the squad, for all that the running battle knows.
    using Carried = std::tuple<int, int, int>;
    static std::vector<Carried> SpellsInBattle() {
        std::vector<Carried> spells;
        for (const auto& info : Battle().allAvailableSpells)
            spells.emplace_back(info.spell->spellIndex, info.metaLevel, info.squadIndex);
        return spells;
    }

    // Finds the control by its visible text, so the caption must be in the current language. The
    // wait lets menus and windows finish moving.
    void Tap(std::string_view text) {
        UI().ClickText(text);
        Run(0.7f);
    }

    void DoubleClick(std::string_view text) {
        // The point is taken once, before the first click. The second click lands on the same spot
        // even if another button has appeared there, which is what a hasty player would do.
        const Vec2 point = UI().PointOn(UI().FindText(text).GetSceneObject()).value();
        Frames().Click(point);
        Run(0.1f);
        Frames().Click(point);
        Run(0.7f);
    }

    /// Those of the window if that is open, or else the tab's.
    std::vector<SpellDeckScrollItemLayout*> Slots() const {
        return UI().Find("Deck/Slots").GetComponentsInChildren<SpellDeckScrollItemLayout>();
    }

    void TapSlot(Place place) {
        UI().Click(Slots().at(place)->toggle->GetSceneObject());
        Run(0.7f);
    }

    /// The index of the slot whose frame is lit, or -1.
    int SelectedSlot() const {
        for (const SpellDeckScrollItemLayout* slot : Slots()) {
            // Compared with exactly 1, so a frame that is still fading counts as unlit. Enough
            // frames must have run since the last tap.
            if (slot->toggle->GetComponentInChildren<CanvasGroup>()->Alpha() == 1) return slot->DataIndex();
        }
        return -1;
    }

    void TapOutside() {
        // A point close to the left edge, taken to lie clear of cells and buttons.
        Frames().Click({5, 300});
        Run(0.3f);
    }

    void CloseWindow() {
        UI().Click("Close");
        Run(0.7f);
    }

    const SpellScrollItemLayout& Cell(std::string_view name) const {
        // Climbs from the caption to the cell around it, so the name must be on the screen.
        return Require(UI().FindText(name).GetComponentInParent<SpellScrollItemLayout>());
    }
    bool ShowsOwner(std::string_view name) const { return Cell(name).character->GetSceneObject().ActiveInHierarchy(); }

    /// The captions of the buttons in a node; those that cannot be pressed in brackets.
    std::vector<std::string> ButtonsIn(std::string_view name) const {
        std::vector<std::string> captions;
        const SceneObject* node = UI().TryFind(name);
        // A missing node and a node without buttons both give an empty list. Tests use this to
        // tell that the menu is closed.
        if (!node) return captions;
        for (const auto* command : node->GetComponentsInChildren<UILabeledButton>()) {
            const std::string& caption = command->label->GetText();
            captions.push_back(command->button->Interactable() ? caption : "[" + caption + "]");
        }
        return captions;
    }
    std::vector<std::string> Menu() const { return ButtonsIn("Menu"); }
};

TEST_F(SpellMenu, DecksAndUpgradesOutlastARestartAndGoIntoTheNextBattle) {
    Tap("Meteor");
    // The first click adds Meteor, and the button for removing it may appear under the pointer.
    // The second click must not take the spell out again.
    DoubleClick("Add");
    EXPECT_THAT(DeckOf(ILVANE), ElementsAre(METEOR, NONE));
    EXPECT_TRUE(ShowsOwner("Meteor"));
    EXPECT_THAT(UI().Texts(), Contains("1/3"));
    ScreenshotInBothLanguages("spells_tab");

    Tap("Remove");
    EXPECT_THAT(DeckOf(ILVANE), ElementsAre(NONE, NONE));
    EXPECT_FALSE(ShowsOwner("Meteor"));
    Tap("Add");

    Tap("Orbit");
    // Orbit would go to the free second slot by itself. Tapping the first one, where Meteor is,
    // turns the offer into a replacement.
    TapSlot(ILVANES_FIRST);
    Tap("Replace");
    EXPECT_THAT(DeckOf(ILVANE), ElementsAre(ORBIT, NONE));
    EXPECT_FALSE(ShowsOwner("Meteor"));

    TapOutside();
    Tap("Meteor");
    // From the menu this opens the window, and the taps that follow work on the window's own strip
    // and buttons.
    Tap("Upgrade");
    TapSlot(BRANNOCS_FIRST);
    Tap("Add");
    SetCount(COINS, 500);
    const int tomes = Count(TOMES);
    // Copied before the purchase, since afterwards the spell would name the price of its next
    // level.
    const auto price = Spell(METEOR).UpgradeRequirements().resourcesToNextLevel.resources;
    // The double click must pay once: the checks below allow for a single price, coins first and
    // tomes second.
    DoubleClick("Upgrade");
    EXPECT_EQ(Count(COINS), 500 - price.at(0).count);
    EXPECT_EQ(Count(TOMES), tomes - price.at(1).count);

    CloseWindow();
    // The slot was chosen in the window, and the tab takes it over when the window closes.
    EXPECT_EQ(SelectedSlot(), BRANNOCS_FIRST);
    EXPECT_THAT(UI().Texts(), Contains("2/3"));
    Run(2);

    LaunchIntoMenu();
    GameService& service = ServiceLocator<GameService>::Require();
    service.Play(service[0]);
    WaitForScreen(ScreenType::HUD);
    // The own spells come first in squad order, then the chosen ones. Meteor is at level 2 and
    // belongs to Brannoc at place 1, so both the purchase and the deck came through the restart.
    EXPECT_THAT(SpellsInBattle(),
                ElementsAre(Carried{BOLT, 1, 0}, Carried{CLEAVE, 1, 1}, Carried{ORBIT, 1, 0}, Carried{METEOR, 2, 1}));
}

TEST_F(SpellMenu, TheMenuOffersWhatFitsTheSelectedSlot) {
    // Without tomes no upgrade can be paid for, and the menu offers Info where it would otherwise
    // offer Upgrade.
    SetCount(TOMES, 0);
    Tap("Meteor");
    Tap("Add");

    // Meteor sits in Ilvane's first slot throughout. An own spell can neither leave its slot nor
    // be replaced there, and Cleave cannot be given to Ilvane. Meteor may go over to Brannoc but
    // not to Ilvane's other slot. Cluster is not owned, so it can only be looked at.
    const struct {
        const char* spell;
        // The slot lit by tapping the spell: the one that holds it, or else the first free one.
        // For Orbit that is Ilvane's second, as Meteor has the first.
        Place preselected;
        // Tapped while the spell's menu is open, so the menu must now answer for this slot.
        Place slot;
        std::vector<std::string> menu;
    } cases[] = {
        {"Bolt", ILVANES_OWN, ILVANES_OWN, {"Info", "[Remove]"}},
        {"Cleave", BRANNOCS_OWN, ILVANES_SECOND, {"Info", "[Replace]"}},
        {"Orbit", ILVANES_SECOND, BRANNOCS_OWN, {"Info", "[Replace]"}},
        {"Orbit", ILVANES_SECOND, ILVANES_FIRST, {"Info", "Replace"}},
        {"Orbit", ILVANES_SECOND, BRANNOCS_FIRST, {"Info", "Add"}},
        {"Meteor", ILVANES_FIRST, BRANNOCS_FIRST, {"Info", "Replace"}},
        {"Meteor", ILVANES_FIRST, ILVANES_SECOND, {"Info", "[Replace]"}},
        {"Cluster", ILVANES_SECOND, ILVANES_FIRST, {"Info"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spell << " on slot " << c.slot);
        // Closes the menu left by the case before; a second tap on the same spell would close it
        // instead of opening it.
        TapOutside();
        EXPECT_THAT(Menu(), IsEmpty());
        Tap(c.spell);
        EXPECT_EQ(SelectedSlot(), c.preselected);
        TapSlot(c.slot);
        EXPECT_EQ(Menu(), c.menu);
    }
}

TEST_F(SpellMenu, ASlotFindsItsSpellAndTheMenuClosesWhenItsGroundShifts) {
    // Looks at the cell of the named spell, so it tells whose menu is open and not just that there
    // is one.
    const auto hasMenu = [this](const char* name) { return Cell(name).buttonGroup->GetSceneObject().ActiveSelf(); };

    TapSlot(BRANNOCS_OWN);
    EXPECT_TRUE(hasMenu("Cleave"));
    // The slot is free, so a spell is suggested for it. Bolt and Cleave belong to heroes, which
    // makes Boomerang the first one available.
    TapSlot(ILVANES_SECOND);
    EXPECT_TRUE(hasMenu("Boomerang")) << "the first that is in no deck";
    EXPECT_FALSE(hasMenu("Cleave"));
    EXPECT_EQ(SelectedSlot(), ILVANES_SECOND);

    Tap("Cleave");
    EXPECT_TRUE(hasMenu("Cleave")) << "the touch that took its menu away must not close the new one";
    // A second tap on the spell whose menu is open closes it.
    Tap("Cleave");
    EXPECT_THAT(Menu(), IsEmpty());

    Tap("Meteor");
    Frames().Scroll(RectTransform::Of(UI().Find("Grid")).ScreenRect().Center(), {0, -1});
    Run(0.5f);
    EXPECT_THAT(Menu(), IsEmpty()) << "scrolled away";

    Tap("Meteor");
    InstallModelAgain();
    EXPECT_THAT(Menu(), IsEmpty()) << "its slot is gone";

    Tap("Beam");
    Screenshot("spells_tab_last_row");
}

TEST_F(SpellMenu, TheBackKeyClosesTheMenuAsATouchElsewhereDoesAndLeavesTheTabOpen) {
    const auto hasMenu = [this](const char* name) { return Cell(name).buttonGroup->GetSceneObject().ActiveSelf(); };
    const auto back = [this] {
        Frames().TapKey(Key::Escape);
        Run(0.7f);
    };
    // The navigation must be there as well as the grid, because the window hides the navigation
    // while it is open.
    const auto tabShown = [this] {
        return UI().TryFind("Grid") != nullptr && UI().TryFindText("Map") != nullptr &&
               !Windows().IsShow<SpellWindow>();
    };
    // Both ways go through the same checks, which holds the key to the behaviour of the touch.
    const std::pair<const char*, std::function<void()>> ways[] = {{"a touch elsewhere", [this] { TapOutside(); }},
                                                                  {"the back key", back}};
    for (const IVec2 size : {Screen::DEFAULT_SIZE, IVec2(1280, 720)}) {
        Screen::ReportSize(size);
        Run(0.5f);
        for (const auto& [way, close] : ways) {
            SCOPED_TRACE(fmt::format("{}x{}, {}", size.x, size.y, way));
            Tap("Meteor");
            ASSERT_THAT(Menu(), Contains("Add"));
            close();
            EXPECT_THAT(Menu(), IsEmpty());
            EXPECT_TRUE(tabShown());
            // Compares pointers and not text, which works because the name comes from this same
            // array entry. One picture is taken for each screen size.
            if (way == ways[1].first) Screenshot(fmt::format("spells_tab_back_from_menu_{}x{}", size.x, size.y));
            // The slot finds its own spell: the closed menu is not aimed at it.
            TapSlot(BRANNOCS_OWN);
            EXPECT_TRUE(hasMenu("Cleave"));
            EXPECT_FALSE(hasMenu("Meteor"));
            TapOutside();
        }
        // With neither a menu nor a window open, the key must not close the tab itself.
        back();
        EXPECT_TRUE(tabShown()) << "nothing to go back from";

        Tap("Meteor");
        Tap("Upgrade");
        ASSERT_TRUE(Windows().IsShow<SpellWindow>());
        // Each press takes away one layer: first the window, then the menu that was open beneath
        // it, and then nothing more.
        back();
        EXPECT_FALSE(Windows().IsShow<SpellWindow>()) << "the window goes first";
        EXPECT_THAT(Menu(), Contains("Add"));
        back();
        EXPECT_THAT(Menu(), IsEmpty());
        EXPECT_TRUE(tabShown());
    }
}

TEST_F(SpellMenu, TheDemoShowsTheSpellInTheSelectedHandsAndFollowsUpgrades) {
    const auto squadPosition = [] { return ServiceLocator<PlayerStatePart>::Require().squadData.averagePosition; };
    Tap("Orbit");
    Tap("Upgrade");
    EXPECT_EQ(Mode(), GameMode::Demo);
    EXPECT_EQ(UI().TryFindText("Map"), nullptr) << "the navigation makes way";
    // The demo battle knows the shown spell alone, carried by a single hero at place 0, whatever
    // the real decks hold.
    EXPECT_THAT(SpellsInBattle(), ElementsAre(Carried{ORBIT, 1, 0}));
    Run(4);
    ScreenshotInBothLanguages("spell_window");

    const float start = squadPosition().x;
    // Spread over many steps, so that the squad has time to walk while the joystick is held.
    UI().Drag("Demo/Joystick", {80, 0}, /*steps=*/30);
    EXPECT_GT(squadPosition().x, start + 0.5f);

    TapSlot(BRANNOCS_FIRST);
    // Choosing one of Brannoc's slots puts him into the demo at place 0, where Ilvane would
    // otherwise stand.
    EXPECT_EQ(Battle().playerSquad[0].characterIndex, BRANNOC);
    Tap("Upgrade");
    // The demo takes up the new level while the window stays open.
    EXPECT_THAT(SpellsInBattle(), ElementsAre(Carried{ORBIT, 2, 0}));

    // The window must outlive a replaced model: the Add that follows still has to reach Brannoc's
    // deck.
    InstallModelAgain();
    Tap("Add");
    EXPECT_THAT(DeckOf(BRANNOC), ElementsAre(ORBIT));
    EXPECT_THAT(ButtonsIn("Buttons"), ElementsAre("Remove", "Upgrade"));

    CloseWindow();
    EXPECT_EQ(Mode(), GameMode::None);
    EXPECT_NE(UI().TryFindText("Map"), nullptr);
}

TEST_F(SpellMenu, TheTabAndTheWindowHandEachOtherTheirPlaceInALongDeck) {
    const auto position = [this] { return UI().Find<UIScrollLayout>("Deck/Slots").ScrollPosition(); };
    ASSERT_TRUE(GameModelHandler::SendEvent(UpgradeCharacterEvent(ODRUN, 1)));
    SquadService& squad = ServiceLocator<SquadService>::Get();
    // The hero's index serves as the place too: Sorrel goes to place 2 and Odrun to place 3, which
    // makes the squad full.
    for (const Hero hero : {SORREL, ODRUN}) ASSERT_TRUE(squad.Apply(squad[hero], squad.Characters()[hero]));
    Run(0.2f);
    EXPECT_THAT(UI().Texts(), Contains("0/6"));

    Tap("Boomerang");
    // Boomerang is Sorrel's own spell, so its slot is found beyond the first two heroes and the
    // strip has to scroll to reach it.
    EXPECT_EQ(SelectedSlot(), SORRELS_OWN);
    const float inTab = position();
    EXPECT_GT(inTab, 100);
    Screenshot("spells_tab_full_squad");
    Tap("Upgrade");
    EXPECT_NEAR(position(), inTab, 1);

    // Moves the strip away from the selected slot. The two seconds let it come to rest before its
    // position is read.
    UI().Drag("Deck/Slots", {-100, 0}, /*steps=*/40);
    Run(2);
    const float inWindow = position();
    EXPECT_GT(inWindow, inTab + 50);
    CloseWindow();
    EXPECT_NEAR(position(), inWindow, 1);

    Tap("Boomerang");
    Tap("Upgrade");
    EXPECT_NEAR(position(), inWindow, 1) << "the position wins over the move to the selected slot";
}

TEST_F(SpellMenu, EverySpellsTextsFitItsWindowAtEveryLevel) {
    SpellService& spells = ServiceLocator<SpellService>::Get();
    for (const SpellClientModel& spell : spells.Spells()) {
        // Shown directly and not through the grid, so spells that are not owned yet are covered
        // too.
        Windows().Show<SpellWindow>(SpellWindow::Args{.spell = &spell, .deck = SpellDeckWidgetArgs{ILVANES_FIRST}});
        Run(0.6f);
        // Checks the present level before buying the next, so the first and the last are both
        // covered. The loop also ends when an upgrade is refused, and the check after it tells
        // that apart from reaching the top.
        do {
            for (const char* language : {"Русский", "English"}) {
                Localization::SetLanguage(language, /*rememberLanguage=*/false, /*force=*/false);
                // Makes the open window write its texts again, now in the language just set.
                spells.Updated.Invoke(spell);
                EXPECT_THAT(UI().OverflowingTexts(), IsEmpty())
                    << spell.Index() << " at level " << spell.Level() << " in " << language;
            }
        } while (!spell.IsMaxLevel() && GameModelHandler::SendEvent(UpgradeSpellEvent(spell.Index(), 1)));
        EXPECT_TRUE(spell.IsMaxLevel());
    }
}

TEST_F(SpellMenu, ClosingAtAnyMomentLeavesNoDemoRunning) {
    for (const int frames : {0, 1, 3, 20, 23, 24, 25, 26, 28}) {
        // The menu from the round before may still be open, and a tap on Meteor would then close
        // it.
        TapOutside();
        Tap("Meteor");
        // Clicked without the wait in Tap, so the frames stepped below are counted from the click
        // itself.
        UI().ClickText("Upgrade");
        Frames().StepFrames(frames, FRAME);
        // An update that arrives right before closing must not start the demo again. The 0.8
        // seconds afterwards give a late start time to show itself.
        ServiceLocator<SpellService>::Get().Updated.Invoke(Spell(METEOR));
        EXPECT_TRUE(Windows().TryHideCurrent());
        Run(0.8f);
        EXPECT_EQ(Mode(), GameMode::None) << "after frame " << frames;
        EXPECT_NE(UI().TryFindText("Map"), nullptr) << "after frame " << frames;
    }
}

TEST_F(SpellMenu, TheWindowOffersOnlyWhatCanBeHad) {
    SetCount(TOMES, 0);
    const int coins = Count(COINS);
    Tap("Meteor");
    Tap("Info");
    EXPECT_THAT(ButtonsIn("Buttons"), ElementsAre("Add", "[Upgrade]"));
    // The button is disabled, so the level must stay, and the coins too: nothing may be paid in
    // part.
    Tap("Upgrade");
    EXPECT_EQ(Spell(METEOR).Level(), 1);
    EXPECT_EQ(Count(COINS), coins);
    Run(3);
    Screenshot("spell_window_too_dear");
    CloseWindow();

    // Bolt is at level 1, so one less than the maximum brings it exactly to the top, where Upgrade
    // is no longer offered.
    ASSERT_TRUE(GameModelHandler::SendEvent(UpgradeSpellEvent(BOLT, Spell(BOLT).MaxLevel() - 1)));
    TapOutside();
    Tap("Bolt");
    Tap("Info");
    EXPECT_THAT(ButtonsIn("Buttons"), ElementsAre("[Remove]"));
    CloseWindow();

    TapOutside();
    // A spell that is not owned can be looked at, but has no buttons at all.
    Tap("Storm");
    Tap("Info");
    EXPECT_THAT(ButtonsIn("Buttons"), IsEmpty());
    Run(3);
    ScreenshotInBothLanguages("spell_window_locked");
}

TEST_F(SpellMenu, WithNoSlotSelectedTheWindowKeepsNothingOfTheSpellBefore) {
    // Two ways of having no slot: no deck at all, and a deck in which nothing is selected.
    for (const auto& deck : {std::optional<SpellDeckWidgetArgs>(), std::optional(SpellDeckWidgetArgs{-1})}) {
        Windows().Show<SpellWindow>(SpellWindow::Args{.spell = &Spell(METEOR), .deck = SpellDeckWidgetArgs{1}});
        Run(0.8f);
        EXPECT_NE(UI().TryFindText("Damage"), nullptr);

        // Shown while the window still holds Meteor, whose Damage line must not remain. Without a
        // slot there is neither anything to add to nor a hero for the demo, so Upgrade is left
        // alone.
        Windows().Show<SpellWindow>(SpellWindow::Args{.spell = &Spell(ORBIT), .deck = deck});
        Run(0.8f);
        EXPECT_EQ(UI().TryFindText("Damage"), nullptr);
        EXPECT_THAT(ButtonsIn("Buttons"), ElementsAre("Upgrade"));
        EXPECT_EQ(Mode(), GameMode::None);
    }
}

}  // namespace
