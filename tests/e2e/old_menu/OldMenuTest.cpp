/*
 * Drives the legacy menu with simulated taps and compares what the widgets show with what the game
 * model holds. The fixtures share one MenuScreen that stays inactive after launch, so a test first
 * sends its model events, then opens the menu, then taps. Lookups go back to the live hierarchy or
 * model at each call, which lets a check follow a tap directly. Tabs can be reached once the daily
 * rewards window has been closed, and OpenTab takes care of that order.
 */
#include "corvantis/messaging/Messenger.h"
#include "e2e/GameTest.h"
#include "game/battle/driver/GameInitializer.h"
#include "game/battle/world/GameWorld.h"
#include "game/config/meta/SpellMetaUpgradeLineConfig.h"
#include "game/legacy_ui/base/buttons/ToggleHelper.h"
#include "game/legacy_ui/menu/map/Map_MenuScreenPart.h"
#include "game/legacy_ui/menu/rewards/RewardScreen.h"
#include "game/legacy_ui/menu/screen/MenuScreen.h"
#include "game/legacy_ui/menu/spells/Spells_MenuScreenPart.h"
#include "game/legacy_ui/menu/squad/Squad_MenuScreenPart.h"
#include "game/messages/Messages.h"
#include "game/meta/holder/GameModelHandler.h"
#include "infrastructure/localization/Localization.h"
#include "interop/events/CharacterEvents.h"
#include "interop/events/InventoryEvents.h"
#include "interop/events/RewardEvents.h"
#include "interop/events/SpellEvents.h"
#include "interop/model/GameModel.h"
#include "interop/rules/CharactersModelConfig.h"
#include "interop/rules/SpellsModelConfig.h"

using namespace Corvantis;
using namespace Engine;
using namespace GameLogic;
using namespace GameMeta;
using namespace GameUI;
using namespace Generic;
using namespace Ostrevan;
using testing::ElementsAre;

namespace {

// Marks an empty place in a squad or deck, and a list with nothing selected.
constexpr int NONE = NO_INDEX;
enum Hero { ILVANE, BRANNOC, SORREL, ODRUN, MAELIS };
// These are model indexes, used in events and in Progress(). They jump from 2 to 5, so Orbit is 6
// and Beam is 8.
enum Spell { BOLT, CLEAVE, BOOMERANG, METEOR = 5, ORBIT, SEEKER, BEAM };
// Positions along the strip for the starting squad: each hero's own spell, followed by the slots
// that can be filled, two for Ilvane and one for Brannoc.
enum StripSlot { ILVANES_OWN, ILVANES_FIRST, ILVANES_SECOND, BRANNOCS_OWN, BRANNOCS_FIRST };
enum Resource { COINS = 0, TOMES = 2 };

/// The player has won the first level, and has not claimed the first day's reward.
struct OldMenu : GameTest {
    void SetUp() override { LaunchIntoMenu(); }

    static const GameModel& Model() { return GameModelHandler::RequireGameModel(); }
    static int Owned(Resource resource) { return Model().InventoryGameModel.ReadResource(resource).Count; }
    // ASSERT_TRUE leaves just this function, so after a refused event the test is marked as failed
    // but its next lines still run.
    static void Send(const IGameModelChangeEvent& event) { ASSERT_TRUE(GameModelHandler::SendEvent(event)); }
    static void Give(Resource resource, int count) {
        Send(ChangeResourceEvent({resource, NONE}, count, EventPriority::Passive));
    }
    static MenuScreen& Menu() { return ServiceLocator<MenuScreen>::Require(); }

    /// Those that are shown, in the order of the hierarchy.
    template <class T>
    static std::vector<T*> All() {
        return Menu().GetComponentsInChildren<T>();
    }
    template <class T>
    static T& The() {
        // Inactive objects are included, so panels can be reached before they are first opened.
        // Where several match, the first one found is returned.
        return Require(Menu().GetComponentInChildren<T>(/*includeInactive=*/true));
    }

    // Half a second of frames passes after activation, so that callers meet a menu that has
    // settled.
    void Open() {
        Menu().Activate();
        Run(0.5f);
    }
    void OpenTab(std::string_view tab) {
        Open();
        // The rewards window comes up with the menu while a day is unclaimed, as it is in this
        // fixture. A test that has claimed everything cannot use this helper, because there would
        // be no such window to close.
        Tap("DailyRewards/Container/Close");
        Tap(tab);
    }
    void Tap(const Component& control) {
        UI().Click(control.GetSceneObject());
        Run(0.3f);
    }
    void Tap(std::string_view name) { Tap(UI().Find(name).GetTransform()); }
    // The index is a position in the list and not a hero or spell index: an owned Maelis is hero 4
    // but stands at position 3.
    void TapCard(const CardSelectionPanel& list, int elementIndex) {
        Tap(Require(Require(list.FindPlace(elementIndex)).GetComponentInChildren<ButtonHelper>()));
    }

    /// In both languages, switched while it is on the screen.
    void Pictures(std::string_view name) {
        // English comes last, so the names and captions that tests compare afterwards are the
        // English ones.
        for (const char* language : {"Русский", "English"}) {
            Infrastructure::Localization::SetLanguage(language, /*rememberLanguage=*/false, /*force=*/false);
            Run(0.1f);
            Screenshot(fmt::format("old_menu_{}_{}", name, Infrastructure::Localization::CurrentLanguageCode()));
        }
    }
};

TEST_F(OldMenu, SleepsUntilActivatedAndThenAlwaysOpensOnTheMap) {
    EXPECT_FALSE(Menu().GetSceneObject().ActiveInHierarchy());

    std::vector<std::string> heard;
    // Declared after the vector that the handlers write to, so the subscriptions are destroyed
    // before it.
    Subscriptions listening;
    listening += Messenger::SubscribeScoped<ShowScreenMessage>([&](const auto& m) { heard.push_back("+" + m.id); });
    listening += Messenger::SubscribeScoped<HideScreenMessage>([&](const auto& m) { heard.push_back("-" + m.id); });
    OpenTab("SquadTab");
    // Tapping the tab that is already open hides its part and shows it again, which adds a minus
    // and a plus for the squad.
    Tap("SquadTab");
    Menu().Hide();
    Open();

    // The first open gives +Map, the tab -Map +Squad, the second tap -Squad +Squad, and hiding
    // just -MenuScreen. The squad part is put away at the next opening, before the map is shown,
    // so the last two entries belong to Open and not to Hide.
    EXPECT_THAT(heard, ElementsAre("+Map_MenuScreenPart", "-Map_MenuScreenPart", "+Squad_MenuScreenPart",
                                   "-Squad_MenuScreenPart", "+Squad_MenuScreenPart", "-MenuScreen",
                                   "-Squad_MenuScreenPart", "+Map_MenuScreenPart"));
    EXPECT_TRUE(Menu().mapButton->onOff->IsHighlighted());
    EXPECT_FALSE(Menu().squadButton->onOff->IsHighlighted());
}

struct OldRewards : OldMenu {
    /// Logs in today, and on each of that many further days.
    static void PassDays(int count) {
        // Today counts as well, so PassDays(2) logs in on three days and PassDays(6) on seven.
        Send(LogInEvent());
        for (int i = 0; i < count; ++i) {
            // The moment is worked out once, in the capture, and the clock then stands still
            // there. The next round adds its 24 hours to that frozen time, so the days add up.
            DateTime::SetClock([tomorrow = DateTime::UtcNow() + TimeSpan::FromHours(24)] { return tomorrow; });
            Send(LogInEvent());
        }
    }

    /// A sign for each day: 'v' received, '!' to be claimed, '.' to come.
    static std::string Calendar() {
        // Hidden blocks are not collected, so a closed calendar gives an empty string.
        std::string days;
        for (const RewardBlockHelper* day : All<RewardBlockHelper>()) {
            // The received mark is tested first, so a claimed day reads 'v' whatever state its
            // button is in.
            days += day->receivedMark->ActiveSelf() ? 'v' : day->claimButton->Interactable() ? '!' : '.';
        }
        return days;
    }
};

TEST_F(OldRewards, AreClaimedSinglyOrAllAtOnce) {
    PassDays(2);
    Send(ClaimDailyRewardEvent(1));
    Open();
    // Three logins make days 0 to 2 claimable, day 1 has been claimed by event, and the other four
    // are still to come.
    EXPECT_EQ(Calendar(), "!v!....");
    const auto dots = All<ToggleHelper>();
    ASSERT_EQ(dots.size(), 2);
    EXPECT_TRUE(dots[0]->GetHighlightHelper()->IsHighlighted());
    EXPECT_FALSE(dots[1]->GetHighlightHelper()->IsHighlighted());
    Pictures("rewards");

    const int coins = Owned(COINS);
    // Day 3 is still to come, so this tap must change nothing. The 60 coins below are the reward
    // of day 0 alone.
    Tap(*All<RewardBlockHelper>()[3]);
    Tap(*All<RewardBlockHelper>()[0]);
    EXPECT_EQ(Calendar(), "vv!....");
    EXPECT_EQ(Owned(COINS), coins + 60);

    // Clicked without the frames that Tap runs, because the window closes itself once the last
    // reward is taken. The three marks can be read only before that; half a second later the
    // calendar is gone.
    UI().Click("DailyRewards/Container/Body/ClaimAll");
    EXPECT_EQ(Calendar(), "vvv....");
    Run(0.5f);
    EXPECT_EQ(Calendar(), "");
    Open();
    EXPECT_EQ(Calendar(), "") << "nothing is left to claim";
}

TEST_F(OldRewards, OpenOnTheLastUnclaimedDay) {
    PassDays(6);
    Open();
    // All seven days are unclaimed, so the last of them decides the page: the large seventh block,
    // which stands on the second page.
    EXPECT_EQ(The<SnapPager>().CurrentPage(), 1);
    EXPECT_TRUE(All<RewardBlockHelper>().back()->isLarge);
    Pictures("rewards_large");

    Tap(*All<RewardBlockHelper>().back());
    Tap("DailyRewards/Container/Close");
    Open();
    // With day 6 received, the last unclaimed one is day 5, and that brings the pager back to the
    // first page. The string still has seven signs, as it covers both pages.
    EXPECT_EQ(Calendar(), "!!!!!!v");
    EXPECT_EQ(The<SnapPager>().CurrentPage(), 0);
}

/// A fault in the template, so the error is wanted.
TEST(OldRewardsWithoutRoom, StopAtTheDayThatFitsNowhere) {
    // A harness of its own stands in for the fixture here. The helpers borrowed from the fixtures
    // are static and need no more than a launched menu.
    GameHarness game;
    game.LaunchIntoMenu();
    // Set while the menu still sleeps, so that the limit is in place when the blocks are laid out.
    // With no room for a large block in a line, the seventh day cannot be placed.
    OldMenu::The<RewardBlockLineHelper>().maxLargeRewardBlocksCount = 0;
    OldMenu::Menu().Activate();
    game.Run(0.5f);

    // Six signs in place of seven: the days before the large one are kept, and no second page is
    // made for it.
    EXPECT_EQ(OldRewards::Calendar(), "!.....");
    EXPECT_EQ(OldMenu::The<SnapPager>().PageCount(), 1);
    // Exactly one error is expected, and it counts days from 1, so index 6 is reported as day 7.
    EXPECT_THAT(game.Errors(), ElementsAre(testing::HasSubstr("day 7")));
}

struct OldMap : OldMenu {
    static const LocationLevelsGameModel& Levels() { return Model().LocationLevelsGameModel; }
    static LocationPlace& Place(int level) {
        // The panel hands out its general place type. The cast to a reference throws if the place
        // is of another kind, so a wrong lookup cannot pass unnoticed.
        return dynamic_cast<LocationPlace&>(Require(The<LocationSelectionPanel>().FindPlace(level)));
    }
    static bool IsLocationOpen() { return The<Map_MenuScreenPart>().locationPanel->ActiveSelf(); }
};

TEST_F(OldMap, SelectsAndPlaysTheLevelsThatAreReached) {
    OpenTab("MapTab");
    Pictures("map");
    // One level is won, so level 1 is the last one reached. The connection from 0 is lit because
    // it leads there, while the one from 1 leads to a level that is still closed.
    EXPECT_TRUE(Place(1).lastLevelHighlight->IsHighlighted());
    EXPECT_TRUE(Place(0).connection->IsHighlighted());
    EXPECT_FALSE(Place(1).connection->IsHighlighted());

    Tap(*Place(2).button);
    EXPECT_FALSE(IsLocationOpen());

    // Level 0 comes twice to show that a level which is already selected opens its panel again.
    // With two levels in play, 1 - level is always the other one.
    for (const auto& [level, name] : {std::pair(1, "Whistling Dunes"), {0, "Clover Meadow"}, {0, "Clover Meadow"}}) {
        Tap(*Place(level).button);
        EXPECT_EQ(Levels().SelectedLevelIndex, level);
        EXPECT_EQ(UI().Find<Label>("Location/Container/Header/Title").GetText(), name);
        EXPECT_TRUE(Place(level).selectionHighlight->IsHighlighted());
        EXPECT_FALSE(Place(1 - level).selectionHighlight->IsHighlighted());
        Tap("Location/Container/Close");
    }

    Tap(*Place(0).button);
    Pictures("location");
    Tap("Location/Container/Body/Play");
    // Play records the run in the model and closes the panel, but builds no battle world.
    EXPECT_EQ(Levels().ActiveLevel.value().ActiveLevelIndex, 0);
    EXPECT_FALSE(IsLocationOpen());
    EXPECT_EQ(GameWorld::Instance(), nullptr);

    // Errors are collected from here on, as the run started above is still active and the second
    // Play is refused. The panel then stays open.
    const LogCapture log;
    Tap(*Place(0).button);
    Tap("Location/Container/Body/Play");
    EXPECT_THAT(log.Errors(), ElementsAre("Already has an active game!"));
    EXPECT_TRUE(IsLocationOpen());

    // Opening the menu again ends that run.
    OpenTab("MapTab");
    // Starts the furthest level reached, index 1, though level 0 was the last one selected.
    Tap("PlayLast");
    EXPECT_EQ(Levels().ActiveLevel.value().ActiveLevelIndex, 1);
}

struct OldSquad : OldMenu {
    // Four places in squad order, with NONE for a free one. Reading it without any selection in
    // the model throws.
    static std::vector<int> Squad() { return Model().CharactersGameModel.Selection.value().SelectedIndexes; }
    static CharacterSelectionPanel& List() { return The<CharacterSelectionPanel>(); }

    /// Of the circle that is shown, which lists them backwards.
    void TapSlot(int slot) { Tap(*All<CharacterSlotCardHelper>().at(3 - slot)); }
};

TEST_F(OldSquad, IsFilledSwappedEmptiedAndReplaced) {
    // Maelis becomes owned through her first level. Odrun is not owned, so she moves ahead of him
    // in the list.
    Send(UpgradeCharacterEvent(MAELIS, 1));
    OpenTab("SquadTab");
    ASSERT_THAT(Squad(), ElementsAre(ILVANE, BRANNOC, NONE, NONE));
    EXPECT_TRUE(UI().Find<OnOffHighlightHelper>("SquadTab/Attention").IsOn());
    Pictures("squad");

    TapSlot(3);
    EXPECT_EQ(List().ContextIndexAt(3), MAELIS) << "those who are owned come first";
    TapCard(List(), 3);
    Pictures("characters");
    Tap("ShortInfo/Actions/Apply");
    EXPECT_THAT(Squad(), ElementsAre(ILVANE, BRANNOC, NONE, MAELIS));
    EXPECT_FALSE(List().shortInfoPanel->IsShowed());

    // Slot 0 holds Ilvane and Brannoc stands in slot 1, so picking him offers a swap, and the two
    // change places without either leaving the squad.
    TapSlot(0);
    TapCard(List(), BRANNOC);
    Tap("ShortInfo/Actions/Swap");
    EXPECT_THAT(Squad(), ElementsAre(BRANNOC, ILVANE, NONE, MAELIS));

    // No slot is tapped again: slot 0 is still the target after the swap, so Sorrel takes
    // Brannoc's place there.
    TapCard(List(), SORREL);
    Tap("ShortInfo/Actions/Info");
    Pictures("character_info");
    Tap("FullInfo/Container/Body/Actions/Replace");
    EXPECT_THAT(Squad(), ElementsAre(SORREL, ILVANE, NONE, MAELIS));
    EXPECT_FALSE(List().fullInfoPanel->IsShowed());

    // Picking the hero who already holds the target slot offers his removal. His place becomes
    // NONE and the others keep theirs.
    TapCard(List(), SORREL);
    Tap("ShortInfo/Actions/Remove");
    EXPECT_THAT(Squad(), ElementsAre(NONE, ILVANE, NONE, MAELIS));

    Tap("Selection/Header/Back");
    EXPECT_FALSE(List().IsActiveAndEnabled());
    // The cards are listed backwards, so index 3 is slot 0, the one that was just emptied.
    EXPECT_TRUE(All<CharacterSlotCardHelper>().at(3)->plusButtonView->ActiveSelf());
}

struct OldDecks : OldMenu {
    /// Positions in the list, which has the owned spells first: those of the three heroes, and then these.
    enum Card { METEORS_CARD = 3, ORBITS_CARD, SEEKERS_CARD };

    // Holds the chosen spells without the hero's own one, so strip slot ILVANES_FIRST is entry 0
    // of Ilvane's deck.
    static std::vector<int> Deck(Hero hero) { return Model().SpellsGameModel.Decks()[hero].SelectedSpellModelIndexes; }
    static SpellSelectionPanel& List() { return The<SpellSelectionPanel>(); }
    static SpellDeckPanel& Strip() { return The<SpellDeckPanel>(); }
    static bool IsReplacing() { return List().cancelReplacing->IsActiveAndEnabled(); }

    void TapSlot(int slot) { Tap(*Strip().deckSlotAllocator[slot].button); }

    /// With the highlight taken off the slot that it was offered for.
    void FailToReplace() {
        // A hero's own spell cannot be replaced, so with its slot highlighted the request is
        // refused and the panel waits for another slot. A card that offers Replace must be
        // selected beforehand.
        Strip().HighlightSlot(ILVANES_OWN);
        Tap("ShortInfo/Actions/Replace");
        ASSERT_TRUE(IsReplacing());
    }
};

TEST_F(OldDecks, AreChangedAtTheHighlightedSlot) {
    OpenTab("SpellsTab");
    // The strip opens on the first free slot and passes over the own spell before it.
    EXPECT_EQ(Strip().Highlighted()->deckIndex, ILVANES_FIRST);

    TapSlot(BRANNOCS_FIRST);
    TapCard(List(), METEORS_CARD);
    Pictures("spells");
    Tap("ShortInfo/Actions/Apply");
    EXPECT_THAT(Deck(BRANNOC), ElementsAre(METEOR));
    EXPECT_EQ(Strip().Highlighted()->deckIndex, BRANNOCS_FIRST);
    // Three slots can be filled, two of Ilvane's and one of Brannoc's. Comparing addresses proves
    // that the text on the screen is the very one that the strip's helper writes.
    EXPECT_EQ(&UI().FindText("1/3"), Strip().spellFillInfoHelper->progressText.Get());

    TapSlot(BRANNOCS_OWN);
    EXPECT_EQ(List().ContextIndexAt(List().SelectedElementIndex()), CLEAVE);
    TapSlot(ILVANES_SECOND);
    EXPECT_FALSE(List().shortInfoPanel->IsShowed());

    // Selecting a spell that sits in a deck moves the highlight to its slot. Remove therefore
    // empties Brannoc's slot and not Ilvane's second, which was highlighted before.
    TapCard(List(), METEORS_CARD);
    EXPECT_EQ(Strip().Highlighted()->deckIndex, BRANNOCS_FIRST);
    Tap("ShortInfo/Actions/Remove");
    EXPECT_THAT(Deck(BRANNOC), ElementsAre(NONE));
}

TEST_F(OldDecks, AfterARefusedReplacementTheNextSlotGetsTheSpell) {
    for (const Spell spell : {SEEKER, BEAM}) Send(UpgradeSpellEvent(spell, 1));
    // Fills the three free slots, so that Seeker can get in only by replacing a spell.
    Send(SetSpellSelectionEvent(0, METEOR, ILVANE));
    Send(SetSpellSelectionEvent(1, ORBIT, ILVANE));
    Send(SetSpellSelectionEvent(0, BEAM, BRANNOC));
    OpenTab("SpellsTab");
    TapCard(List(), SEEKERS_CARD);

    FailToReplace();
    Pictures("replacing");
    Tap("CancelReplacing");
    EXPECT_FALSE(IsReplacing());

    FailToReplace();
    Tap("SpellsTab");
    EXPECT_FALSE(IsReplacing());
    // Tapping the tab has ended the replacing, so this tap selects the slot and must not put
    // Seeker into it.
    TapSlot(ILVANES_SECOND);
    EXPECT_THAT(Deck(ILVANE), ElementsAre(METEOR, ORBIT));

    Tap("SpellsTab");
    TapCard(List(), SEEKERS_CARD);
    FailToReplace();
    TapSlot(BRANNOCS_OWN);
    EXPECT_TRUE(IsReplacing()) << "a hero's own spell cannot be replaced";
    TapSlot(ILVANES_SECOND);
    EXPECT_THAT(Deck(ILVANE), ElementsAre(METEOR, SEEKER));
    EXPECT_FALSE(IsReplacing());
}

TEST_F(OldDecks, ALongStripScrollsToTheSelectedSpell) {
    Send(UpgradeCharacterEvent(MAELIS, 1));
    Send(SetCharacterSelectionEvent(3, MAELIS, false));
    // Maelis is last in the squad, so her slot lies at the far end of the strip and Bolt's at the
    // near end.
    Send(SetSpellSelectionEvent(0, METEOR, MAELIS));
    OpenTab("SpellsTab");

    // Meteor goes first because the strip opens at its beginning: the first round scrolls forward
    // and the second one back.
    for (const Spell spell : {METEOR, BOLT}) {
        List().OnContextSelected(spell);
        Run(0.5f);
        const Rect slot = Strip().Highlighted()->GetRectTransform().ScreenRect();
        const Rect seen = Strip().spellContentSafeZone->ScreenRect();
        EXPECT_EQ(Strip().Highlighted()->cardContext.CardIndex(), spell);
        // The strip scrolls no further than it needs: Bolt's left edge meets the left edge of the
        // visible zone, Meteor's right edge the right one.
        EXPECT_NEAR(spell == BOLT ? slot.Min().x - seen.Min().x : slot.Max().x - seen.Max().x, 0, 0.5f);
    }
}

TEST_F(OldDecks, BearAnOwnSpellThatTheRulesHideOrGiveToNobody) {
    // The rules are edited in place before the tab opens, so the list and the strip are filled
    // from the changed values.
    const_cast<SpellValueConfig&>(*SpellsModelConfig::Current().progressLine.Find(BOLT)).hide = true;
    auto& ilvane = const_cast<CharacterValueConfig&>(*CharactersModelConfig::Current().progressLine.Find(ILVANE));
    for (auto& level : ilvane.levelUpConfigs) level.defaultSpellIndexes.clear();
    OpenTab("SpellsTab");
    EXPECT_FALSE(Strip().deckSlotAllocator[ILVANES_OWN].characterHighlight->IsHighlighted());

    // With Bolt hidden, the first position belongs to Cleave.
    TapCard(List(), 0);
    EXPECT_EQ(List().ContextIndexAt(List().SelectedElementIndex()), CLEAVE);
    TapSlot(ILVANES_OWN);
    EXPECT_EQ(List().SelectedElementIndex(), NONE);
}

TEST_F(OldDecks, TheFullPanelSellsALevelAndShowsTheSpellOffUntilItCloses) {
    // Waits for the level and not merely for a world, as a showcase of the former level may still
    // be running after an upgrade.
    const auto waitForShowCase = [&](int level) {
        WaitFor("the showcase", [level] {
            const GameWorld* world = GameWorld::Instance();
            return world && world->GameSettings().spellShowCaseContext.value().spellMetaLevel == level;
        });
        EXPECT_EQ(GameWorld::Instance()->GameSettings().spellShowCaseContext->metaUpgradeLine->spellIndex, ORBIT);
    };
    Give(COINS, 1000);
    Give(TOMES, 100);
    OpenTab("SpellsTab");
    TapCard(List(), ORBITS_CARD);
    // In the short panel this button opens the full one and buys nothing: the showcase starts at
    // level 1, and the button in the full panel is what raises it to 2.
    Tap("ShortInfo/Actions/Upgrade");
    waitForShowCase(1);
    EXPECT_GT(std::stof(All<StatInfoHelper>().at(0)->valueText->GetText()), 0);
    Run(2);
    Pictures("spell_info");

    Tap("FullInfo/Actions/Upgrade");
    EXPECT_EQ(Model().SpellsGameModel.Progress()[ORBIT].Level, 2);
    waitForShowCase(2);

    Tap("FullInfo/Header/Close");
    WaitFor("the showcase to end", [] { return GameWorld::Instance() == nullptr; });
    // The showcase never counts as a run, so the model must not be left with an active level.
    EXPECT_FALSE(Model().LocationLevelsGameModel.ActiveLevel);

    // Without the initializer no showcase world can be started, and the panel has to open all the
    // same.
    ServiceLocator<GameInitializer>::UnRegister();
    TapCard(List(), ORBITS_CARD);
    Tap("ShortInfo/Actions/Upgrade");
    EXPECT_TRUE(List().fullInfoPanel->IsShowed()) << "it does without the showcase";
}

}  // namespace
