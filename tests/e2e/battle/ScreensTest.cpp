/*
 * Plays battles through the game's interface, with taps, keys and focus changes, and checks the
 * screens that come over them, from the card choice and the pause to the defeat, the victory and
 * the sign-in. A test brings a battle to some state, by playing it or by setting health, time,
 * levels and gems in the battle's parts, and then reads the texts and objects in the scene. Two
 * values tie the tests together: the battle's time, which has to stand still under such a screen,
 * and the pause count, which has to be back at 0 once the screens are gone. The game moves as the
 * test's own calls step it, so a wait for the battle to resume has to come before a check that
 * time goes on.
 */
#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "e2e/battle/BattleTest.h"
#include "engine/assets/Template.h"
#include "engine/platform/Application.h"
#include "engine/scene/Instantiate.h"
#include "game/battle/characters/Character.h"
#include "game/battle/characters/IMobSpawner.h"
#include "game/battle/characters/MobCharacterConfig.h"
#include "game/battle/squad/GameStatisticsStatePart.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/stats/StatsContext.h"
#include "game/battle/time/TimeStatePart.h"
#include "game/battle/upgrades/PlayerUpgradeStatePart.h"
#include "game/battle/upgrades/SpellUpgradeStatus.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "game/client/GameService.h"
#include "game/legacy_ui/battle/AuthScreen.h"
#include "game/legacy_ui/input/SquadControls.h"
#include "game/legacy_ui/level_up/SpellPropertyLevelUpScreen.h"
#include "game/messages/Messages.h"
#include "game/meta/auth/AuthManager.h"
#include "game/screens/common/EntryIds.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"
#include "support/battle/Bot.h"

using namespace Corvantis;
using namespace Corvantis::ArchetypesStateExt;
using namespace Engine;
using namespace GameLogic;
using namespace GameUI;
using Generic::ButtonHelper;

namespace {

using Screens = BattleTest;

// Sums over all learned spells, so a test can tell that a pick was applied without knowing which
// spell it went to. The cast is to a reference: a learned spell of another type throws instead of
// being skipped.
int AppliedProperties() {
    int count = 0;
    for (const auto& spell : ServiceLocator<PlayerUpgradeStatePart>::Require().GetLearnedSpells()) {
        count += dynamic_cast<const SpellUpgradeStatus&>(*spell).AppliedPropertiesCount();
    }
    return count;
}

// A bot chooses the direction, and the test turns it into one held pointer and the space key. The
// loop lets go of the pointer whenever a choice or a defeat needs a tap, and presses it again
// afterwards.
TEST_F(Screens, ANewPlayerWinsTheFirstLevelWithOnePointerAndOneKey) {
    LaunchIntoBattle();
    EXPECT_FALSE(Shows("AuthScreen"));
    EXPECT_EQ(TextOf("Emblem/Number"), "1");
    Pictures("first_choice");

    // The steering press lands here, and each move is measured from here: a direction of (1, 0)
    // puts the pointer at (330, 330).
    const Vec2 thumb(270, 330);
    bool isSteering = false;
    bool hasSeenBoss = false;
    while (!Shows("VictoryScreen")) {
        // Bounds the loop, which would otherwise go on for as long as the battle is not won.
        ASSERT_LT(Part<TimeStatePart>().Time(), 400);
        if (Shows("Cards/Card") || Shows("DefeatScreen")) {
            // The exchange reads the flag and clears it in one step, so the pointer is lifted here
            // only if it was down, and the press below knows to start afresh.
            if (std::exchange(isSteering, false)) Frames().PointerUp(thumb);
            if (Shows("Cards/Card")) {
                PickCards();
                // Back to the loop's condition, since the victory may be what follows the pick;
                // steering on from here would press the pointer under it.
                continue;
            }
            ASSERT_TRUE(UI().Find<ButtonHelper>("Revive").Interactable()) << "The first level is too hard.";
            UI().Click("Revive");
        }
        if (!std::exchange(isSteering, true)) Frames().PointerDown(thumb);
        Frames().PointerMove(thumb + Bot::ChooseDirection() * 60.f);
        if (Shows("ActiveSpell/Ready")) Frames().TapKey(Key::Space);
        // Five frames of a thirtieth, so the bot chooses anew about every sixth of a second.
        Frames().StepFrames(5, 1.f / 30);
        // The exchange has to stand last: it is reached only with the boss's bar in view and no
        // cards over it, so the flag is not spent on a moment that gives no picture.
        if (Shows("BossBar") && !Shows("Cards/Card") && !std::exchange(hasSeenBoss, true)) Pictures("boss");
    }
    Frames().PointerUp(thumb);
    EXPECT_FALSE(Shows("Cards")) << "over the victory";
    Pictures("victory");
    EXPECT_TRUE(hasSeenBoss);
    EXPECT_TRUE(Reads("Enemies defeated: " + TextOf("Kills/Amount")));
    EXPECT_TRUE(Reads("110")) << "the coins of a first win";

    UI().ClickText("To the menu");
    WaitForScreen(ScreenType::MAIN_MENU);
    EXPECT_EQ(Model().LocationLevelsGameModel.PassedLevelsCount, 1);
    EXPECT_FALSE(Shows("GameScreen"));
    EXPECT_EQ(PauseCount(), 0);
}

TEST_F(Screens, TheVictoryCountsTheKillsOfTheTickThatWinsIt) {
    StartFighting();
    auto& mobs = *GetArchetype<MobCharacter>();
    // The loop below takes the first three elements, so there have to be that many.
    ASSERT_TRUE(Frames().RunUntil([&] { return mobs.Count() >= 3; }));
    // They fall before the level's time runs out, so their deaths, and the level that they may bring, are paid out in
    // the tick that wins it, after the win.
    for (int i = 0; i < 3; ++i) {
        // Indexing stays valid through the loop because no tick runs in it: a mob with no health
        // left is still in the list until the battle moves on.
        const Entity mob = mobs.Elements()[i].entity;
        UniversalStat health = StatsContext().Read(mob, StatType::Health);
        health.limitedStat.value = 0;
        StatsContext().Set(mob, StatType::Health, health);
    }
    TimeStatePart& time = Part<TimeStatePart>();
    // Set for the present time, so it runs in the next tick, the same one that deals with the
    // three deaths.
    time.AddAction(time.Time(), [] {
        Part<GameCompletionStatePart>().WinGame();
        Part<PlayerExperienceStatePart>().LevelUp(1);
    });
    WaitForObject("Cards/Card");
    PickCards();
    WaitForObject("VictoryScreen");

    // Read after the victory screen is up, when the late deaths are in the count; the top bar and
    // the victory's own line must both agree with it.
    const int kills = Part<GameStatisticsStatePart>().EnemiesDefeatedCount();
    EXPECT_GE(kills, 3);
    EXPECT_EQ(TextOf("Kills/Amount"), std::to_string(kills));
    EXPECT_TRUE(Reads(fmt::format("Enemies defeated: {}", kills))) << TextOf("Kills/Line");
    EXPECT_TRUE(Reads(fmt::format("Squad level: {}", Part<PlayerExperienceStatePart>().CurrentLevel())))
        << TextOf("Level/Line");
}

/// What ends a battle beside the level that the squad gains in its last tick.
enum class End { TimeThatWins, FallOfTheSquad, WinFromTheConsole };

// Holds the ways to bring a battle to its end together with a level gained. It also serves a test
// that takes no parameter, so nothing here may call GetParam.
struct EndOfABattle : BattleTest, testing::WithParamInterface<End> {
    // Lowers the current value and writes the whole stat back, so the maximum stays as it was. The
    // mob falls once the battle ticks.
    static void Kill(Entity mob) {
        UniversalStat health = StatsContext().Read(mob, StatType::Health);
        health.limitedStat.value = 0;
        StatsContext().Set(mob, StatType::Health, health);
    }
    // Leaves half a point missing: if the next level takes 20, the squad stands at 19.5, and a
    // kill worth 0.5 or more brings the level.
    static void SetExperienceShortOfALevel() {
        auto& experience = Part<PlayerExperienceStatePart>();
        experience.SetPlayerLevelAndExperience(experience.ExperienceToNextLevel() - 0.5f, experience.CurrentLevel());
    }

    /// Once the boss is down, the level's time runs out in the tick that pays for the kills of the one before.
    void RunOutOfTimeAsMobsFall() const {
        const Entity boss =
            Part<IMobSpawner>().SpawnMob(Squad().averagePosition + Vec2(6, 0), 0,
                                         Content::Load<MobCharacterConfig>("mobs/Gravemaw"), 0, OutOfBoundsBhv::Shift);
        Kill(boss);
        // The boss has to be seen dead before the clock is moved, and its death may bring a level
        // of its own, which is chosen here so that it does not mix with the one under test.
        WaitFor("the boss to fall", [boss] { return DestroyStatePartExt::IsDead(boss); });
        PickCards();
        WaitForResume();

        TimeStatePart& time = Part<TimeStatePart>();
        // Stops a hundredth of a second short: with a win at 300 and the clock at 42, it advances
        // by 257.99 to 299.99, and the next tick crosses the line.
        time.AdvanceTick(time.WinTime() - time.Time() - 0.01f);
        // After the jump, not before it, so that these deaths are still unpaid when the last tick
        // comes.
        for (const auto& [mob, _] : *GetArchetype<MobCharacter>()) Kill(mob);
        SetExperienceShortOfALevel();
    }
    static void FallWithALevelInTheNextTick() {
        TimeStatePart& time = Part<TimeStatePart>();
        time.AddAction(time.Time(), [] {
            // Level and fall share one action, and so one tick; the level comes first, while the
            // squad still lives.
            Part<PlayerExperienceStatePart>().LevelUp(1);
            while (Squad().HasAliveCharacters()) Squad().KillCharacter(Squad().aliveCharacters[0]);
        });
    }
};

// The three ends differ only in how they are brought about. From the first card on, the checks are
// the same: no end screen while cards are left, then the right one, with the clock where the
// choice stopped it.
TEST_P(EndOfABattle, ComesAfterTheChoiceOfTheLevelThatItsLastTickBrings) {
    const End end = GetParam();
    StartFighting();
    if (end == End::TimeThatWins) RunOutOfTimeAsMobsFall();
    if (end == End::FallOfTheSquad) FallWithALevelInTheNextTick();
    // Enough to earn a spell's property, whose choice comes between two levels' cards, on a screen of its own.
    if (end == End::WinFromTheConsole) Part<PlayerExperienceStatePart>().LevelUp(20);
    WaitForObject("Cards/Card");
    // As the console's command does, between two ticks.
    if (end == End::WinFromTheConsole) Part<GameCompletionStatePart>().WinGame();
    // Taken with the cards already up, so that any tick between the choice and the end screen
    // shows as a difference below.
    const float lastTick = Part<TimeStatePart>().Time();
    Run(1);
    const char* screen = end == End::FallOfTheSquad ? "DefeatScreen" : "VictoryScreen";
    // One card a pass, as some cases bring one choice and the console's win brings many, with
    // property choices among them.
    while (Shows("Cards/Card")) {
        EXPECT_FALSE(Shows(screen)) << "under the choice";
        ClickWhenPressable("Cards/Card");
    }
    // Shows that the 20 levels did lead through a property's screen; without one this case would
    // not cover the change between the two kinds of choice.
    if (end == End::WinFromTheConsole) EXPECT_GT(AppliedProperties(), 0);
    WaitForObject(screen);
    EXPECT_FALSE(Shows("Cards"));
    EXPECT_EQ(Part<TimeStatePart>().Time(), lastTick) << "the battle went on between the two";
    // The end screen has to hold the battle itself once the choice has let go of it.
    EXPECT_GT(PauseCount(), 0);
}

// Picks the name by the enumerator's value, so the names must keep the order of End:
// FallOfTheSquad is 1 and takes the second. A new enumerator needs a name here and a place in the
// list of values below.
std::string NameOf(const testing::TestParamInfo<End>& info) {
    constexpr std::array NAMES{"TimeThatWins", "FallOfTheSquad", "WinFromTheConsole"};
    return NAMES[static_cast<size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Screens, EndOfABattle,
                         testing::Values(End::TimeThatWins, End::FallOfTheSquad, End::WinFromTheConsole), NameOf);

/// The victory's buttons lie below the last card; the defeat's lie under it.
using DefeatUnderTheLastCard = EndOfABattle;

// Taps twice at one point that belongs first to the card and then to Surrender, and checks that
// the second tap does not give the battle up.
TEST_F(DefeatUnderTheLastCard, TakesNeitherTapOfADoubleTapOnThatCard) {
    StartFighting();
    // A reference to a running count: a copy would stay at the number read here and make the later
    // checks meaningless.
    const int& surrenders = Count<PlayerSurrenderMessage>();
    FallWithALevelInTheNextTick();
    WaitForObject("Cards/Card");
    Run(1);
    // One level waiting means that this card is the last, with the defeat right behind it.
    ASSERT_EQ(PlayerExperienceStatePart::LevelUpAmount(), 1);
    WaitFor("a card that takes presses", [this] { return UI().PointOn(UI().Find("Cards/Card")).has_value(); }, 1);

    // Low on the card, where Surrender will lie.
    const Rect card = RectTransform::Of(UI().Find("Cards/Card")).ScreenRect();
    // A quarter of the way across and a sixth of the way up: a card at (100, 60) that measures 200
    // by 300 is tapped at (150, 110).
    const Vec2 tap{card.x + card.width / 4, card.y + card.height / 6};
    Frames().Click(tap);
    Frames().Click(tap);
    EXPECT_EQ(surrenders, 0);
    WaitForObject("DefeatScreen");
    // Guards the test itself: if Surrender were moved away from the point, the zero count above
    // would prove nothing.
    ASSERT_TRUE(RectTransform::Of(UI().Find("Buttons/Surrender")).ScreenRect().Contains(tap))
        << "Surrender lies elsewhere";

    // A press of its own must still work, so the button was not merely dead.
    ClickWhenPressable("Buttons/Surrender");
    WaitForScreen(ScreenType::MAIN_MENU);
    EXPECT_EQ(surrenders, 1);
}

TEST_F(Screens, ADefeatOffersEachReviveOnceAndThenOnlySurrender) {
    StartFighting();
    const int& surrenders = Count<PlayerSurrenderMessage>();
    SetOwned("Gems", 25);
    Collect("Coins", 40);

    KillSquad();
    Pictures("defeat");
    // A defeat keeps three quarters of what was collected: 30 of the 40 coins.
    EXPECT_EQ(TextOf("Kept/Items/Item/Tile/Count"), "30");
    // The label reads what is owned, then the price: 25 gems against 10, which leaves 15.
    UI().ClickText("25/10");
    EXPECT_EQ(Owned("Gems"), 15);
    EXPECT_EQ(Squad().aliveCharacters.Count(), 2);
    WaitForResume();

    KillSquad();
    Pictures("defeat_too_dear");
    // The second revive costs 20 and only 15 gems are left, so the tap must change nothing.
    UI().ClickText("15/20");
    EXPECT_FALSE(Squad().HasAliveCharacters());
    SetOwned("Gems", 100);
    // Enabled by hand, so that the test does not depend on an open screen noticing the new gems;
    // the press then goes through with 100 of them.
    UI().Find<ButtonHelper>("Revive").SetInteractable(true);
    UI().Click("Revive");
    WaitForResume();

    KillSquad();
    // Both revives are used up, so the button is gone although gems are left.
    EXPECT_FALSE(Shows("Revive"));
    // Read just before the surrender, so the check holds whatever the player owned to begin with.
    const int coins = Owned("Coins");
    UI().ClickText("Surrender");
    WaitForScreen(ScreenType::MAIN_MENU);
    EXPECT_EQ(surrenders, 1);
    EXPECT_EQ(Owned("Coins"), coins + 30);
    EXPECT_EQ(PauseCount(), 0);
}

TEST_F(Screens, APauseStopsTheBattleUntilTheAnswer) {
    StartFighting();
    const int& surrenders = Count<PlayerSurrenderMessage>();
    Collect("Coins", 40);
    const Entity fallen = Squad().aliveCharacters[1];
    // Has to be read while the member still lives, to compare with what the card shows after the
    // fall.
    const auto fullHealth =
        static_cast<int>(StatsContext().Read(fallen, StatType::Health).limitedStat.maxValue.Value());
    Squad().KillCharacter(fallen);
    Run(1);

    UI().Click("Pause");
    const float time = Part<TimeStatePart>().Time();
    Run(2);
    Pictures("pause");
    EXPECT_EQ(Part<TimeStatePart>().Time(), time);
    EXPECT_TRUE(Reads("100/100"));
    EXPECT_TRUE(Shows("FallenPortrait"));
    EXPECT_TRUE(Reads(fmt::format("0/{}", fullHealth))) << "the fallen member's card keeps its full health";

    UI().ClickText("Surrender");
    Pictures("surrender");
    // What giving up costs is the other quarter: 10 of the 40 coins.
    EXPECT_EQ(TextOf("Lost/Items/Item/Tile/Count"), "10");
    UI().ClickText("Fight on");
    // Again before the battle has resumed.
    UI().Click("Pause");
    // The screen must open on its first page, not on the confirmation that it was closed from.
    EXPECT_FALSE(Shows("Confirmation"));
    UI().ClickText("Continue");
    WaitForResume();
    Run(0.5f);
    EXPECT_GT(Part<TimeStatePart>().Time(), time);

    UI().Click("Pause");
    UI().Click("Surrender");
    UI().Click("ConfirmSurrender");
    WaitForScreen(ScreenType::MAIN_MENU);
    // Giving up from the pause does not send the message that surrendering at a defeat does.
    EXPECT_EQ(surrenders, 0);
}

TEST_F(Screens, TheBackKeyClosesTheWindowOnTopAndThenLeavesThePauseAsContinueDoes) {
    StartFighting();
    // Gives a closing window time to go before the next look at the screen.
    const auto back = [this] {
        Frames().TapKey(Key::Escape);
        Run(0.8f);
    };
    const auto settingsShown = [] {
        return ServiceLocator<Infrastructure::UIWindowDispatcher>::Require().IsShow(WindowType::SETTINGS);
    };
    UI().Click("Pause");
    UI().Click("PauseScreen/Container/Settings");
    Run(0.8f);
    ASSERT_TRUE(settingsShown());
    back();
    EXPECT_FALSE(settingsShown());
    EXPECT_TRUE(Shows("PauseScreen")) << "only the window";
    Screenshot("battle_pause_back_from_settings");

    const float time = Part<TimeStatePart>().Time();
    back();
    EXPECT_FALSE(Shows("PauseScreen"));
    WaitForResume();
    Run(0.5f);
    EXPECT_GT(Part<TimeStatePart>().Time(), time);

    UI().Click("Pause");
    UI().ClickText("Surrender");
    ASSERT_TRUE(Shows("Confirmation"));
    back();
    // The key does not step back from the confirmation to the pause screen but closes both.
    EXPECT_FALSE(Shows("PauseScreen")) << "as its Fight on does";
    WaitForResume();
    back();
    // With nothing open, the key must not bring up a pause either.
    EXPECT_EQ(PauseCount(), 0) << "a battle under way goes on";
}

/// As another window takes the focus, or a notification or a call comes over the game.
void TurnAwayAndBack() {
    // No frame is run between the two reports, so whatever the loss is to cause has to happen at
    // once or outlast the return.
    Application::ReportFocus(false);
    Application::ReportFocus(true);
}

TEST_F(Screens, LosingTheFocusPausesAsThePauseButtonDoesAndTheFocusBackResumesNothing) {
    StartFighting();
    Application::ReportFocus(false);
    ASSERT_TRUE(Shows("PauseScreen"));
    const float time = Part<TimeStatePart>().Time();
    Run(2);
    Application::ReportFocus(true);
    Run(2);
    EXPECT_TRUE(Shows("PauseScreen"));
    EXPECT_EQ(Part<TimeStatePart>().Time(), time);

    // In the moment between Continue and the battle going on, which would otherwise end out of sight.
    UI().ClickText("Continue");
    TurnAwayAndBack();
    EXPECT_TRUE(Shows("PauseScreen"));
    Run(2);
    // Still the time read at the first loss: the battle has not moved at all since then, in spite
    // of Continue.
    EXPECT_EQ(Part<TimeStatePart>().Time(), time);
    UI().ClickText("Continue");
    WaitForResume();
    Run(0.5f);
    EXPECT_GT(Part<TimeStatePart>().Time(), time);
}

TEST_F(Screens, LosingTheFocusLeavesWhatAlreadyStandsStillAndTheMenuAsTheyAre) {
    StartFighting();
    UI().Click("Pause");
    UI().ClickText("Surrender");
    TurnAwayAndBack();
    EXPECT_TRUE(Shows("Confirmation")) << "the pause screen opened again";
    UI().ClickText("Fight on");
    WaitForResume();

    Part<PlayerExperienceStatePart>().LevelUp(1);
    ASSERT_TRUE(Shows("LevelUpScreen"));
    TurnAwayAndBack();
    EXPECT_FALSE(Shows("PauseScreen")) << "under the choice";
    PickCards();
    WaitForResume();

    KillSquad();
    TurnAwayAndBack();
    EXPECT_FALSE(Shows("PauseScreen")) << "under the defeat";
    UI().ClickText("Surrender");
    WaitForScreen(ScreenType::MAIN_MENU);
    TurnAwayAndBack();
    EXPECT_FALSE(Shows("PauseScreen")) << "in the menu";

    OpenASpellsShowcase();
    // The showcase has to be running first: while it stands still, a missing pause screen would
    // say nothing of how it treats the focus.
    WaitFor("the showcase to go on", [] { return Part<GameRuntime>().CanUpdate(); });
    TurnAwayAndBack();
    EXPECT_FALSE(Shows("PauseScreen")) << "over the showcase";
    // Nor does the focus away for a while, though the showcase goes on meanwhile.
    Application::ReportFocus(false);
    Run(1);
    EXPECT_FALSE(Shows("PauseScreen")) << "over the showcase, with the focus away";
    Application::ReportFocus(true);
    EXPECT_EQ(PauseCount(), 0);
}

TEST_F(Screens, SurrenderWarnsOfALossOnlyWhenThereIsOne) {
    constexpr std::string_view LOSS =
        "The battle will count as lost, and you will lose part of what you have collected.";
    constexpr std::string_view NO_LOSS =
        "The battle will count as lost, but you keep everything that you have collected.";
    StartFighting();
    const struct {
        int coins;
        std::string_view text;
        // The number shown under what is lost, or empty where no list is to appear.
        std::string_view listed;
    } cases[] = {
        {0, NO_LOSS, ""},
        // A quarter of 4 is a single coin: lost, though not worth a place in the list.
        {4, LOSS, ""},
        {40, LOSS, "10"},
    };
    int collected = 0;
    for (const auto& c : cases) {
        // Adds only the difference, as the coins stay from case to case: 0, then 4, then 36 to
        // make 40. The exchange hands back the old total while it stores the new one.
        Collect("Coins", c.coins - std::exchange(collected, c.coins));
        UI().Click("Pause");
        UI().ClickText("Surrender");
        if (c.coins == 0) Pictures("surrender_no_loss");
        EXPECT_TRUE(Reads(c.text)) << c.coins;
        EXPECT_EQ(Shows("Lost"), !c.listed.empty()) << c.coins;
        if (!c.listed.empty()) EXPECT_EQ(TextOf("Lost/Items/Item/Tile/Count"), c.listed);
        UI().ClickText("Fight on");
        WaitForResume();
    }
}

TEST_F(Screens, EachLevelGainedIsOneChoiceAndAPropertyComesBetween) {
    StartFighting();
    Part<PlayerExperienceStatePart>().LevelUp(20);
    // A squad at level 1 that gains 20 levels chooses for levels 2 to 21, and the emblem names the
    // level being chosen for, not the one reached.
    for (int level = 2; level <= 21; ++level) {
        ASSERT_TRUE(Shows("LevelUpScreen"));
        EXPECT_EQ(TextOf("Emblem/Number"), std::to_string(level));
        if (level == 4) Pictures("level_up");
        ClickWhenPressable("Cards/Card");
        // Most picks lead straight to the next level's cards; the rest of the pass is for a
        // property that comes between.
        if (!Shows("SpellPropertyLevelUpScreen")) continue;

        const int applied = AppliedProperties();
        if (applied == 0) Pictures("property");
        Run(1);
        // One pause, not one for each screen: a second one left behind would keep the battle still
        // after the last pick.
        EXPECT_EQ(PauseCount(), 1);
        UI().Click("Cards/Card");
        EXPECT_EQ(AppliedProperties(), applied + 1);
    }
    EXPECT_GT(AppliedProperties(), 0);
    EXPECT_FALSE(Shows("Cards"));
    WaitForResume();
}

TEST_F(Screens, ADoubleTapOnACardPicksOnlyThatCard) {
    StartFighting();
    Part<PlayerExperienceStatePart>().LevelUp(2);
    WaitFor("a card that takes presses", [this] { return UI().PointOn(UI().Find("Cards/Card")).has_value(); }, 1);

    // The second tap lands on what the first has brought up: the next level's cards, or a property to choose.
    const auto middleOfACard = [this] { return RectTransform::Of(UI().Find("Cards/Card")).ScreenRect().Center(); };
    Frames().Click(middleOfACard());
    Frames().Click(middleOfACard());
    // Two levels were gained and one still waits, so the second tap was not taken as a choice.
    EXPECT_EQ(PlayerExperienceStatePart::LevelUpAmount(), 1);
    EXPECT_EQ(AppliedProperties(), 0);
    PickCards();
    WaitForResume();
}

TEST_F(Screens, TheShopsPropertyScreenAppliesThePickItselfAndOnce) {
    StartFighting();
    // Placed under the frame, so that hiding the frame further down hides this screen with it.
    auto& screen = Instantiate(Require(Content::Load<Template>("ui/battle/ShopPropertyScreen")
                                           .Root()
                                           .GetComponent<ShopSpellPropertySelectScreen>()),
                               &UI().Find("Frame").GetTransform());
    const auto spell =
        std::dynamic_pointer_cast<SpellUpgradeStatus>(*Part<PlayerUpgradeStatePart>().GetLearnedSpells().begin());
    // One offer, for the first property of the first learned spell, so the card that is clicked
    // can only be this one.
    const UpgradePropertySelector offers[] = {{spell, &spell->SpellProperties().front()}};

    screen.Show(offers);
    ClickWhenPressable("Cards/Card");
    // No level was gained here, so nothing but the screen can have applied the property.
    EXPECT_EQ(AppliedProperties(), 1);
    WaitForResume();

    // A window that closes over the choice must not leave the battle paused.
    screen.Show(offers);
    UI().Find("Frame").SetActive(false);
    WaitForResume();
}

TEST_F(Screens, RerollsGetDearerAndRunOut) {
    LaunchIntoBattle();
    const int& rerolls = Count<LevelUpSpellsRefreshedMessage>();
    SetOwned("Gems", 25);
    ClickWhenPressable("Reroll");
    // Each label shows what the reroll before it left: 25 less 1 is 24, less 2 is 22, less 4 is
    // 18, and less 6 is the 12 checked below.
    for (const char* price : {"24/2", "22/4", "18/6"}) UI().ClickText(price);
    EXPECT_EQ(rerolls, 4);
    EXPECT_EQ(Owned("Gems"), 12);
    // Gems are left, so it is the number of rerolls that has run out.
    EXPECT_FALSE(Shows("Reroll"));
    // Rerolling changes the cards but does not use up the choice.
    EXPECT_EQ(PlayerExperienceStatePart::LevelUpAmount(), 1);
}

TEST_F(Screens, AModelWithoutARunLeavesNothingToBuyOrToCount) {
    StartFighting();
    // Takes the run out of the model while its battle goes on, so each screen opened below has to
    // do without it.
    ReplaceModel([](Ostrevan::GameModel& model) { model.LocationLevelsGameModel.ActiveLevel.reset(); });

    Part<PlayerExperienceStatePart>().LevelUp(1);
    EXPECT_FALSE(Shows("Reroll"));
    PickCards();
    UI().Click("Pause");
    EXPECT_TRUE(Reads("+0"));
    UI().Click("Continue");
    KillSquad();
    EXPECT_FALSE(Shows("Revive"));
    EXPECT_FALSE(Shows("Kept/Items/Item"));
}

TEST_F(Screens, AChoiceThatIsStillOpenEndsWithItsBattleOrTheGame) {
    LaunchIntoBattle();
    Part<Game::GameService>().Stop();
    WaitForScreen(ScreenType::MAIN_MENU);
    EXPECT_FALSE(Shows("LevelUpScreen"));
    EXPECT_EQ(PauseCount(), 0);

    Part<Game::GameService>().Play(Part<Game::GameService>()[0]);
    WaitForScreen(ScreenType::HUD);
    ASSERT_TRUE(Shows("LevelUpScreen"));
    // The choice is left open on purpose. Nothing is checked afterwards: quitting only has to get
    // through with it there.
    Application::ReportQuitting();
}

TEST_F(Screens, SignInWaitsForAButtonWhenNothingIsTriedByItself) {
    StartFighting();
    AuthScreen& shipped = Part<AuthScreen>();
    // The copy is made before the shipped screen is destroyed, as it needs both its content and
    // its parent, and it is set up before Initialize, which starts the sign-in.
    AuthScreen& screen = Instantiate(shipped, shipped.GetTransform().Parent());
    screen.loadingPanel->GetSceneObject().SetActive(false);
    screen.forceAnonSignIn = false;
    Destroy(shipped.GetSceneObject());
    screen.Initialize();
    WaitFor("the buttons", [&] { return !Shows("AuthScreen/Loading"); });
    Run(0.5f);
    Screenshot("battle_sign_in");

    screen.ShowLoading();
    EXPECT_TRUE(Shows("AuthScreen/Loading")) << "it was hidden once, not twice";
    // Only the connection is marked as good and the other fields keep their defaults, which the
    // screen takes as a refusal. The event arrives later, hence the wait.
    GameMeta::AuthManager::AUTHORIZED_SIGN_IN_EVENT().DelayInvokeInterlocked({.connectionSuccess = true});
    WaitFor("the buttons again, after a refusal", [&] { return !Shows("AuthScreen/Loading"); });

    UI().ClickText("Play as guest");
    WaitFor("the game", [&] { return !Shows("AuthScreen"); });
}

}  // namespace
