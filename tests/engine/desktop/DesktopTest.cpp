/*
 * Runs the desktop host inside the test process, on SDL's offscreen driver and with a temporary
 * data folder, and judges it by what a run leaves behind: its exit code, its standard error, the
 * log, the preferences file and the engine's static state. A test registers its frame callbacks
 * before the launch or hands in an action that loads the first scene, and the launch returns only
 * when the game has ended. Values read afterwards, such as the frame count or the input, are those
 * of the last run. A test that plays several games in turn therefore resets the statics between
 * them, before it registers anything for the next.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/desktop/CommandLine.h"
#include "engine/desktop/DesktopHost.h"
#include "engine/desktop/MachineIdentifier.h"
#include "engine/desktop/QuitSignals.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/Static.h"
#include "runtime/tasks/Scheduler.h"
#include "support/core/LeakCheckPause.h"
#include "support/core/LogCapture.h"
#include "support/core/Patience.h"
#include "support/core/TempDirectory.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

// Members are destroyed in reverse order, so the folder goes first and the pause in leak checking
// lasts until the rest of the fixture is gone.
struct DesktopTest : testing::Test {
    // The GL driver is unloaded with the window, and does not free its tables first.
    LeakCheckPause driverLeaks;
    TempDirectory folder;

    // Both variables have to be set before a launch, which reads them as it starts. They are
    // overwritten for each test, so one that unsets them does not spoil the next.
    DesktopTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("XDG_DATA_HOME", folder.GetPath().c_str(), 1);
    }

    // Puts a program name in front, since by convention the options begin at index one, and
    // returns the exit code of the run. The vector is a copy but holds bare pointers, so the
    // strings have to outlive the call.
    static int Launch(std::vector<const char*> arguments, const Action& loadFirstScene) {
        arguments.insert(arguments.begin(), "game");
        CommandLine commandLine("A game.");
        return RunOnDesktop("Game", commandLine, static_cast<int>(arguments.size()), arguments.data(),
                            [&](DesktopHost& host) { host.Run(loadFirstScene); });
    }

    // SDL copies the event into its queue, so the address of the parameter is enough.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
};

TEST_F(DesktopTest, WhatStopsItFromStartingIsSaidInOneLine) {
    // The parent of this path is a regular file, so no folder can be made there, whatever rights
    // the test runs with.
    const Path belowFile = folder.Write("file", "") / "data";
    // The fixture's offscreen driver would let the last case start. Without it, and with neither
    // display server named, SDL finds nowhere to open a window.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(variable);
    // Both bad window sizes, one without a height and one with a width of zero, have to be
    // answered with an example of a good one.
    const struct {
        std::vector<const char*> arguments;
        const char* message;
    } cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--window", "540"}, "540x960"},
        {{"--window", "0x960"}, "540x960"},
        {{"--seed", "many"}, "--seed"},
        {{"--data-dir", belowFile.c_str()}, "data folder"},
        {{}, "no display"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        // Quitting as the first scene loads ends a launch that starts against expectation, so that
        // the test fails rather than hangs.
        EXPECT_NE(Launch(c.arguments, Application::Quit), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, HasSubstr(c.message));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

// The first file that holds a machine's identifier counts, in one form however it is spelled; where none does, there
// is none.
TEST(MachineIdentifier, IsTheFirstThatReads) {
    const TempDirectory machines;
    const Path uninitialized = machines.Write("uninitialized", "uninitialized\n");
    const Path empty = machines.Write("empty", "00000000000000000000000000000000\n");
    const Path good = machines.Write("good", "3d1219c7c4c5404aaa1f6d2a48adfda4\n");
    // Upper case, dashes and no line break at the end: the same 32 digits as in the good file,
    // spelled differently.
    const Path dashed = machines.Write("dashed", "3D1219C7-C4C5-404A-AA1F-6D2A48ADFDA4");
    const Path other = machines.Write("other", "0f8fad5bd9cb469fa16570867728950e\n");
    // The other cases are compared with this result rather than with the file's text, so the test
    // does not fix the form that identifiers are given in.
    const std::optional<std::string> ofGood = MachineIdentifier::Read({good});
    ASSERT_TRUE(ofGood.has_value());
    // The first three paths yield nothing and are passed over, and the good file wins because it
    // stands before the other one.
    EXPECT_EQ(MachineIdentifier::Read({machines / "absent", uninitialized, empty, good, other}), ofGood);
    EXPECT_EQ(MachineIdentifier::Read({dashed}), ofGood);
    EXPECT_NE(MachineIdentifier::Read({other}), ofGood);
    EXPECT_EQ(MachineIdentifier::Read({machines / "absent", uninitialized, empty}), std::nullopt);
    EXPECT_EQ(MachineIdentifier::Read({machines.GetPath()}), std::nullopt) << "a folder";
}

// The host gives the data folder's place this machine's identifier, where it has one; where it has none, the log says
// what that costs.
TEST_F(DesktopTest, TheHostGivesThePlaceTheMachinesIdentifier) {
    const LogCapture log;
    std::optional<Task<Application::Place>> place;
    EXPECT_EQ(Launch({},
                     [&place] {
                         // Asked for while the game runs, because it is the host that supplies the
                         // identifier.
                         place = Application::DataFolderPlace();
                         Application::Quit();
                     }),
              0);
    // The game may be over before the task is. Waiting ends the worker's part, and the update then
    // makes the calls left for the main thread, so that the status below is final.
    Scheduler::WaitForBackgroundWork();
    Scheduler::Update();
    ASSERT_EQ(place->Status(), TaskStatus::Succeeded);
    const std::vector<std::string> warnings = log.Messages(LogLevel::Warning);
    // Machines differ in whether they have an identifier, so the expected number of warnings
    // follows from reading the system's own files here: none where one is found, otherwise exactly
    // one.
    const bool isMachineIdentified = MachineIdentifier::Read(MachineIdentifier::LinuxFiles()).has_value();
    EXPECT_EQ(std::ranges::count_if(warnings,
                                    [](const std::string& warning) {
                                        return warning.find("gives no identifier of its own") != std::string::npos;
                                    }),
              isMachineIdentified ? 0 : 1);
}

TEST_F(DesktopTest, ASecondCopyOnTheSameFolderIsRefusedUntilTheFirstHasEnded) {
    // Runs as the first scene of the outer game, so the inner launch happens while the outer one
    // still holds the folder. The last call ends the outer game.
    const auto playAndLaunchAnother = [] {
        testing::internal::CaptureStderr();
        EXPECT_NE(Launch({}, Application::Quit), 0);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Another copy of the game is using"));
        Application::Quit();
    };
    EXPECT_EQ(Launch({}, playAndLaunchAnother), 0);
    // The third launch stands for a new process, so it starts from fresh statics. That it succeeds
    // shows that the first game gave the folder up when it ended.
    ResetStatics();
    EXPECT_EQ(Launch({}, Application::Quit), 0);
}

TEST_F(DesktopTest, AGameThatCannotGoOnEndsAtOnceWithAFailureAndSaysWhy) {
    // The callback would fail the game again in each further frame, so a frame count of one shows
    // that the first failure ended the loop.
    FrameLoop::On(FramePhase::Update).Add([] { Application::Fail("The rules are missing."); });
    testing::internal::CaptureStderr();
    EXPECT_NE(Launch({}, [] {}), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("The rules are missing."));
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST_F(DesktopTest, EveryWayToEndShutsDownInOrder) {
    // Appends to what the quitting handler stored, so the saved text records the order. Quitting
    // first gives "quitting destroyed"; the other way round, the handler would overwrite the
    // addition and leave "quitting" alone.
    struct Saver final : Component {
        void OnDestroy() override { Preferences::SetString("order", Preferences::GetString("order") + " destroyed"); }
    };
    // A signal raised here is handled before the call returns, in the middle of a frame, while the
    // event waits in SDL's queue. All three still have to end the game with code zero after one
    // frame.
    const Action endings[] = {[] { std::raise(SIGINT); }, [] { std::raise(SIGTERM); },
                              [] { Push({.type = SDL_QUIT}); }};
    for (const Action& end : endings) {
        // Drops the callbacks of the previous ending, which would otherwise fire in this run as
        // well.
        ResetStatics();
        // Without this, the preferences file of the previous ending could satisfy the check even
        // if this one saved nothing.
        File::DeleteDirectory(folder / "ostrevan");
        FrameLoop::On(FramePhase::Update).Add(end);
        Application::Quitting().Add([] { Preferences::SetString("order", "quitting"); });
        EXPECT_EQ(Launch({}, [] { SceneObject::Create().AddComponent<Saver>(); }), 0);
        EXPECT_EQ(Time::FrameCount(), 1);
        EXPECT_THAT(File::ReadAllText(folder / "ostrevan/preferences.json"), HasSubstr("quitting destroyed"));
    }
}

// A worker may read what the scenes hold: the quit lets it end, and makes the calls that it posted, before anything is
// torn down. Work that waits for the network is stopped, so that the quit never waits for that.
TEST_F(DesktopTest, TheQuitWaitsForTheWorkersBeforeItTearsDownWhatTheyRead) {
    struct Read final : Component {
        std::atomic<bool>* isTornDown = nullptr;
        void OnDestroy() override { *isTornDown = true; }
    };
    // Shared between the test, the main thread's callbacks and two workers. The flags are atomic
    // because they cross threads; the text is written only by a posted call, on the main thread,
    // and read after the launch has returned.
    struct Worker {
        std::atomic<bool> isQuitting = false;
        std::atomic<bool> isTornDown = false;
        std::atomic<bool> wasTornDownWhileRead = false;
        std::atomic<bool> isStopped = false;
        std::string posted;
        // Keeps the tasks beyond the action that starts them, so that it is the quit that stops
        // the work and not the loss of its task.
        std::vector<Task<>> tasks;
    };
    const auto worker = std::make_shared<Worker>();
    // Returns when the flag is set or the time is up and does not say which, so callers look at
    // the flag afterwards.
    const auto waitFor = [](const std::atomic<bool>& flag, std::chrono::milliseconds most) {
        for (const auto end = std::chrono::steady_clock::now() + most; !flag && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    Application::Quitting().Add([worker] { worker->isQuitting = true; });
    FrameLoop::On(FramePhase::Update).Add(Application::Quit);
    const int exitCode = Launch({}, [&] {
        // The component is destroyed during the quit, but the flag it points to belongs to the
        // worker state, which the test still holds.
        SceneObject::Create().AddComponent<Read>().isTornDown = &worker->isTornDown;
        worker->tasks.push_back(RunInBackground([worker, waitFor] {
            // One that stopped waiting before the quit came would prove nothing.
            waitFor(worker->isQuitting, PATIENCE);
            // Long enough for a teardown that does not wait.
            waitFor(worker->isTornDown, std::chrono::milliseconds(300));
            // Taken after the wait of up to 300 milliseconds, while this work still counts as
            // running: it is true only if the scene was torn down without waiting for it.
            worker->wasTornDownWhileRead = worker->isTornDown.load();
            // The flag is read when the call is made, not when it is posted, so the text tells on
            // which side of the teardown the posted call ran.
            Scheduler::Post([worker] { worker->posted = worker->isTornDown ? "after the teardown" : "before it"; });
        }));
        worker->tasks.push_back(RunInBackground([worker, stop = Scheduler::StopToken()] {
            // Until the quit stops it.
            std::mutex mutex;
            // A wait that takes a stop token exists only on this kind of condition variable. The
            // predicate is constantly false, so only the stop or the time limit ends it, and the
            // token then tells the two apart.
            std::condition_variable_any never;
            std::unique_lock lock(mutex);
            never.wait_for(lock, stop, PATIENCE, [] { return false; });
            worker->isStopped = stop.stop_requested();
        }));
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(worker->isTornDown);
    EXPECT_FALSE(worker->wasTornDownWhileRead);
    EXPECT_EQ(worker->posted, "before it");
    EXPECT_TRUE(worker->isStopped);
}

// The teardown may post an error, as a last write of the saves on the main thread does for the lines that it loses, and
// start work that posts one as it ends: both reach the log before the quit is over.
TEST_F(DesktopTest, WhatTheTeardownAndItsWorkersPostReachesTheLog) {
    struct Leaving final : Component {
        // Shared with the test, so that the task outlives the component, which starts it while
        // being destroyed itself.
        std::shared_ptr<Task<>> work;
        void OnDestroy() override {
            Scheduler::Post([] { Log::Error("posted by the teardown"); });
            *work = RunInBackground([] { Scheduler::Post([] { Log::Error("posted by its worker as it ends"); }); });
        }
    };
    const auto work = std::make_shared<Task<>>();
    FrameLoop::On(FramePhase::Update).Add(Application::Quit);
    const LogCapture log;
    EXPECT_EQ(Launch({}, [&] { SceneObject::Create().AddComponent<Leaving>().work = work; }), 0);
    // The two lines are posted from different threads, so either order is accepted, but nothing
    // else may be logged as an error.
    EXPECT_THAT(log.Errors(),
                testing::UnorderedElementsAre("posted by the teardown", "posted by its worker as it ends"));
}

// Four signals in quick succession, repeats included, leave the process alive and are noted as a
// request to quit. Once the grace has passed, one more ends it. The exit with zero is reached only
// if that signal did not kill, and then fails the expectation.
TEST(QuitSignals, RepeatsLetTheQuitFinishUntilTheGraceIsOver) {
    // A new process, so that the signal that ends it ends only that; it writes nothing through the locks of stdio,
    // which another thread may have held when it was forked.
    const auto say = [](std::string_view text) {
        if (write(STDERR_FILENO, text.data(), text.size()) < 0) std::_Exit(1);
    };
    EXPECT_EXIT(
        {
            const QuitSignals signals;
            for (const int signal : {SIGTERM, SIGTERM, SIGINT, SIGTERM}) std::raise(signal);
            if (signals.HasArrived()) say("asked to quit; ");
            std::this_thread::sleep_for(QuitSignals::GRACE);
            say("forcing");
            std::raise(SIGINT);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGINT), "^asked to quit; forcing$");
}

TEST_F(DesktopTest, TheTerminalGetsTheLogWithoutMarkupAndListenersGetItAsWritten) {
    std::vector<std::string> heard;
    const Subscription listening =
        Log::Written().Subscribe([&heard](const LogEntry& entry) { heard.push_back(entry.message); });
    // Lets the information line through to standard output, where it is looked for below.
    Log::SetPrintLevel(LogLevel::Info);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Launch({},
                     [] {
                         Log::Info("<color=#FFEB04FF>Schedule</color> <b>now</b>");
                         Log::Error("<size=80%>1 < 2</size>");
                         Application::Quit();
                     }),
              0);
    // The tags are gone from both streams, but the lone "<" in "1 < 2" stays, since it opens no
    // tag.
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("Schedule now\n"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("error: 1 < 2\n"));
    // The host may log lines of its own, so other messages are allowed beside these two.
    EXPECT_THAT(heard,
                testing::IsSupersetOf({"<color=#FFEB04FF>Schedule</color> <b>now</b>", "<size=80%>1 < 2</size>"}));

    testing::internal::CaptureStdout();
    Log::Info("<b>after</b>");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "<b>after</b>\n") << "a game outside the host prints as written";
}

TEST_F(DesktopTest, OptionsAndSystemEventsReachTheGame) {
    FrameLoop::On(FramePhase::Update).Add(Application::Quit);
    // The window size is given twice and the later one counts. The events are queued while the
    // first scene loads, so the only frame of the game already sees them.
    const int exitCode = Launch({"--window", "200x200", "--seed", "7", "--window", "300x400"}, [] {
        Push({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W}}});
        Push({.button = {
                  .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 30, .y = 100}});
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(Screen::Size(), IVec2(300, 400));
    // Equal first draws show that the shared generator was seeded with 7 and that nothing had
    // drawn from it before.
    EXPECT_EQ(Random::Shared().NextBits(), Random(7).NextBits());
    EXPECT_EQ(Input::GetAxis("Vertical"), 1);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // SDL counts y from the top and the game from the bottom: in a window 400 high, 100 becomes
    // 400 - 100 = 300.
    EXPECT_EQ(Input::MousePosition(), Vec2(30, 300));
}

// The system tells of each change of the window's focus, but not of the focus that it opens with, which the game
// would otherwise take to be there: a window that opens behind another, or where nothing hands the focus out, has none.
TEST_F(DesktopTest, TheGameStartsWithTheFocusThatItsWindowOpensWith) {
    std::optional<bool> isFocused;
    std::optional<bool> hasWindowFocus;
    EXPECT_EQ(Launch({},
                     [&] {
                         isFocused = Application::IsFocused();
                         // SDL's own answer is the measure, because whether the window gets the
                         // focus depends on the video driver and not on the game.
                         hasWindowFocus = SDL_GetKeyboardFocus() != nullptr;
                         Application::Quit();
                     }),
              0);
    EXPECT_EQ(isFocused, hasWindowFocus);
}

TEST_F(DesktopTest, AWindowPutAwayLetsGoOfWhatWasHeld) {
    constexpr std::pair<Uint8, Uint8> AWAY_AND_BACK[] = {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                                                         {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}};
    for (const auto [away, back] : AWAY_AND_BACK) {
        ResetStatics();
        // A press and its release in one frame still show as held in that frame.
        FrameLoop::On(FramePhase::Update).Add([] {
            if (Time::FrameCount() == 2) Application::Quit();
        });
        // No release is pushed for the key or the button, so only the window's going away can let
        // go of them. Its return follows at once and must not bring them back.
        const Action holdAndPutAway = [away, back] {
            Push({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W}}});
            Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}});
            Push({.window = {.type = SDL_WINDOWEVENT, .event = away}});
            Push({.window = {.type = SDL_WINDOWEVENT, .event = back}});
        };
        EXPECT_EQ(Launch({}, holdAndPutAway), 0);
        // The plus turns the byte into an int, so that a failure prints a number and not a
        // character.
        EXPECT_FALSE(Input::GetMouseButton()) << +away;
        EXPECT_EQ(Input::GetAxis("Vertical"), 0) << +away;
    }
}

}  // namespace
