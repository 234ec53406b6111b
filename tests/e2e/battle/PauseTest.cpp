#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include <SDL.h>

#include "corvantis/world/ArchetypesState.h"
#include "e2e/battle/BattleTest.h"
#include "engine/desktop/EventPump.h"
#include "engine/desktop/Window.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/graphics/Image.h"
#include "game/battle/characters/Character.h"
#include "game/battle/squad/GameStatisticsStatePart.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/stats/StatsContext.h"
#include "game/battle/time/TimeStatePart.h"
#include "game/battle/upgrades/PlayerUpgradeStatePart.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "game/battle/world/GameWorld.h"
#include "game/client/GameService.h"
#include "game/config/levels/LevelConfig.h"
#include "game/legacy_ui/battle/PausePanels.h"
#include "game/screens/common/EntryIds.h"
#include "runtime/core/Convert.h"
#include "support/core/LeakCheckPause.h"

using namespace Corvantis;
using namespace Engine;
using namespace GameLogic;
using namespace GameUI;

namespace {

/// The game's window as a desktop has it, with no display: what the system tells of it reaches the game through the
/// desktop's own pump, a frame's worth at a time.
class DesktopWindow {
public:
    /// Hands the game these, in this order, as the system hands over together whatever came since the last frame.
    void Deliver(std::initializer_list<SDL_Event> events) const {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        PumpEvents(*_window);
    }

    /// Of the left button, at a point of the screen, which counts from the bottom where the system counts from the top.
    [[nodiscard]] static SDL_Event Button(Vec2 point, bool isPressed) {
        return {.button = {.type = Uint32(isPressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                           .button = SDL_BUTTON_LEFT,
                           .state = Uint8(isPressed ? SDL_PRESSED : SDL_RELEASED),
                           .x = static_cast<int>(point.x),
                           .y = Screen::Size().y - static_cast<int>(point.y)}};
    }
    [[nodiscard]] static SDL_Event Focus(bool isGained) {
        return {.window = {.type = SDL_WINDOWEVENT,
                           .event = Uint8(isGained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST)}};
    }

private:
    static std::unique_ptr<Window> Open() {
        // The GL driver that comes with the window keeps tables that it never frees.
        const LeakCheckPause driverLeaks;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return std::make_unique<Window>("Ostrevan", Screen::Size());
    }

    std::unique_ptr<Window> _window = Open();
};

/// The pause screen, whichever way it opens: by its button, or as the game loses the focus.
class Pause : public BattleTest {
protected:
    static void TurnAway() { Application::ReportFocus(false); }
    static void TurnBack() { Application::ReportFocus(true); }
    /// A tap on the pause button that lands in this very frame, where a click of the driver takes two.
    void TapPause() const {
        ASSERT_TRUE(UI().PointOn(UI().Find("Pause"))) << "covered";
        UI().Find<Generic::ButtonHelper>("Pause").OnClickEvent.Invoke();
    }

    /// A mob, which falls in the next tick.
    void Kill() const {
        auto& mobs = *ArchetypesStateExt::GetArchetype<MobCharacter>();
        WaitFor("a mob", [&] { return mobs.Count() > 0; });
        const Entity mob = mobs.Elements()[0].entity;
        UniversalStat health = StatsContext().Read(mob, StatType::Health);
        health.limitedStat.value = 0;
        StatsContext().Set(mob, StatType::Health, health);
    }

    /// Replaces the battle, and leaves it to load.
    static void Play(const std::string& level) {
        Part<Game::GameService>().Play({.levelToLoad = &Content::Load<LevelConfig>("levels/" + level)}, {});
    }

    /// Plays a little of the first step of the level that has a trader: a spell or two, a kill and some seconds, which
    /// the next step does not all take on.
    void PlayTheFirstStep() {
        Play("Level3");
        WaitForObject("Cards/Card");
        PickCards();
        WaitForResume();
        const int kills = Part<GameStatisticsStatePart>().EnemiesDefeatedCount();
        Kill();
        WaitFor("a kill", [kills] { return Part<GameStatisticsStatePart>().EnemiesDefeatedCount() > kills; });
        Run(1.5f);
    }
    void MeetTheTrader() const {
        Part<GameCompletionStatePart>().WinGameStage();
        WaitForText("Fight on!");
        Run(0.5f);
    }

    /// What the pause button opens: the squad and the spells as they are, over the top bar of the battle's moment,
    /// which stands still under it.
    void ExpectThePauseOverTheWholeBattle() const {
        WaitForObject("PauseScreen");
        ASSERT_NE(GameWorld::Instance(), nullptr) << "a pause screen over no battle";
        const SceneObject& screen = UI().Find("PauseScreen");
        const int members = Squad().characters.Count();
        const int spells = Part<PlayerUpgradeStatePart>().GetLearnedSpells().Count();
        EXPECT_GT(members, 0);
        EXPECT_GT(spells, 0);
        EXPECT_EQ(CountOf(screen.GetComponentsInChildren<GameCharacterCardInfo>()), members);
        EXPECT_EQ(CountOf(screen.GetComponentsInChildren<GameSpellCardInfo>()), spells);

        const auto& experience = Part<PlayerExperienceStatePart>();
        EXPECT_EQ(TextOf("Status/Level/Number"), std::to_string(experience.CurrentLevel()));
        EXPECT_FLOAT_EQ(UI().Find<Image>("Status/Experience/Fill").FillAmount(),
                        experience.CurrentExperience() / experience.ExperienceToNextLevel());
        const float time = Part<TimeStatePart>().Time();
        const int seconds = Saturate(time);
        EXPECT_EQ(TextOf("Time/Amount"), fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
        EXPECT_EQ(TextOf("Kills/Amount"), std::to_string(Part<GameStatisticsStatePart>().EnemiesDefeatedCount()));

        Run(1);
        EXPECT_EQ(Part<TimeStatePart>().Time(), time) << "the battle ran on under its pause";
    }
    void Continue() const {
        UI().ClickText("Continue");
        WaitForResume();
    }
};

TEST_F(Pause, TheStepAfterTheTraderPausesWholeHoweverSoonTheFocusGoesOrTheButtonIsPressed) {
    StartFighting();
    const struct {
        float after;
        bool byButton;
        const char* when;
    } cases[] = {
        {0, false, "the focus, as the step loads"},
        {0.3f, false, "the focus, as the step stands before it goes on"},
        {0, true, "the button, as the step loads"},
        {0.3f, true, "the button, as the step stands before it goes on"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        PlayTheFirstStep();
        MeetTheTrader();
        UI().ClickText("Fight on!");
        Run(c.after);
        ASSERT_GT(PauseCount(), 0) << "the step went on already";
        c.byButton ? TapPause() : TurnAway();
        ExpectThePauseOverTheWholeBattle();
        EXPECT_EQ(Part<const LevelConfig>().Name(), "Level3Step2");
        EXPECT_EQ(TextOf("Time/Amount"), "00:00");
        if (&c == &cases[0]) Pictures("pause_after_the_trader");
        TurnBack();
        Continue();
    }
}

/// The trader's "Fight on!" clicked as the window loses the focus, in the very frame, or clicked in a window that has
/// lost it already, as where nothing hands the focus back on a click.
TEST_F(Pause, TheStepAfterTheTraderPausesWhenTheWindowHasNoFocusAsFightOnIsClicked) {
    const DesktopWindow window;
    StartFighting();
    const struct {
        const char* when;
        std::function<void(Vec2)> click;
    } cases[] = {
        {"the focus lost with the release",
         [&](Vec2 point) {
             window.Deliver({DesktopWindow::Button(point, true)});
             Frames().Step();
             window.Deliver({DesktopWindow::Button(point, false), DesktopWindow::Focus(false)});
         }},
        {"the focus lost with the press and the release",
         [&](Vec2 point) {
             window.Deliver({DesktopWindow::Button(point, true), DesktopWindow::Button(point, false),
                             DesktopWindow::Focus(false)});
         }},
        {"the focus lost before",
         [&](Vec2 point) {
             window.Deliver({DesktopWindow::Focus(false)});
             Run(1);
             window.Deliver({DesktopWindow::Button(point, true)});
             Frames().Step();
             window.Deliver({DesktopWindow::Button(point, false)});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        PlayTheFirstStep();
        MeetTheTrader();
        const std::optional<Vec2> fightOn = UI().PointOn(UI().FindText("Fight on!").GetSceneObject());
        ASSERT_TRUE(fightOn) << "covered";
        c.click(*fightOn);
        WaitFor("the click to take the next step", [] { return Part<const LevelConfig>().Name() == "Level3Step2"; });
        ExpectThePauseOverTheWholeBattle();
        window.Deliver({DesktopWindow::Focus(true)});
        Run(1);
        EXPECT_TRUE(Shows("PauseScreen")) << "the focus back resumed the battle";
        Continue();
    }
}

/// A battle that opens on a choice, and whose window lost the focus as it loaded or under the choice, waits under its
/// pause screen once the choice is made.
TEST_F(Pause, ABattleThatAChoiceLetsGoWhileTheWindowHasNoFocusPausesAtOnce) {
    const DesktopWindow window;
    StartFighting();
    for (const bool isLostAsItLoads : {true, false}) {
        SCOPED_TRACE(isLostAsItLoads ? "lost as it loads" : "lost under the choice");
        Play("Level1");
        if (isLostAsItLoads) window.Deliver({DesktopWindow::Focus(false)});
        WaitForObject("Cards/Card");
        if (!isLostAsItLoads) window.Deliver({DesktopWindow::Focus(false)});
        Run(1);
        EXPECT_FALSE(Shows("PauseScreen")) << "over the choice";
        PickCards();
        ExpectThePauseOverTheWholeBattle();
        window.Deliver({DesktopWindow::Focus(true)});
        Continue();
    }
}

/// A pause that is asked for while a battle loads is the battle screen's: once that has gone, as to the menu, the
/// next battle that starts, the showcase of a spell among them, opens under no pause screen.
TEST_F(Pause, APauseAskedForAsABattleLoadsGoesWithTheBattleScreen) {
    StartFighting();
    Play("Level1");
    TapPause();
    ASSERT_FALSE(Shows("PauseScreen"));
    Part<Game::GameService>().Stop();
    WaitForScreen(GameUI::ScreenType::MAIN_MENU);
    OpenASpellsShowcase();
    Run(1);
    EXPECT_FALSE(Shows("PauseScreen")) << "over the showcase";
    EXPECT_EQ(PauseCount(), 0);
}

/// Where the battle stands, or where one ends or begins, a pause screen would lie over what holds it still, or over
/// what is not there: the focus leaves those as they are.
TEST_F(Pause, TheFocusLostAtEachTurnOfABattlePausesItWholeOrLeavesWhatHoldsIt) {
    StartFighting();
    SetOwned("Gems", 25);
    TimeStatePart* time = nullptr;
    const struct {
        const char* turn;
        std::function<void()> arrange;
        /// What holds the battle, where the pause screen does not open; null where it does.
        const char* holder;
    } turns[] = {
        {"a battle that loads, to open on a choice", [] { Play("Level1"); }, "Cards/Card"},
        {"the moment after the choice",
         [this, &time] {
             PickCards();
             time = &Part<TimeStatePart>();
         },
         nullptr},
        {"a wave's change",
         [this, &time] {
             // The horde comes at 90 seconds.
             time->AdvanceTick(90 - time->Time() - 0.1f);
             WaitFor("the horde", [&time] { return time->Time() >= 90; });
         },
         nullptr},
        {"a revive",
         [this] {
             KillSquad();
             UI().Click("Revive");
         },
         nullptr},
        {"the last kill, in the tick that wins with a level",
         [this, &time] {
             Kill();
             time->AddAction(time->Time(), [] {
                 Part<GameCompletionStatePart>().WinGame();
                 Part<PlayerExperienceStatePart>().LevelUp(1);
             });
             WaitForObject("Cards/Card");
             PickCards();
         },
         "VictoryScreen"},
        {"the victory left for the menu", [this] { UI().ClickText("To the menu"); }, "QuickPlay"},
    };
    for (const auto& t : turns) {
        SCOPED_TRACE(t.turn);
        t.arrange();
        TurnAway();
        if (t.holder) {
            WaitForObject(t.holder);
            Run(1);
            EXPECT_FALSE(Shows("PauseScreen"));
        } else {
            ExpectThePauseOverTheWholeBattle();
        }
        TurnBack();
        if (!t.holder) Continue();
    }
}

}  // namespace
