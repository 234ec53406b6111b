#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "corvantis/services/ServiceLocator.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/screens/common/EntryIds.h"
#include "infrastructure/ui/screens/UIScreenDispatcher.h"
#include "infrastructure/ui/widgets/UILayoutWidget.h"
#include "interop/model/GameModel.h"
#include "runtime/core/Random.h"
#include "runtime/core/Text.h"
#include "support/core/TempDirectory.h"
#include "support/desktop/VirtualDesktop.h"
#include "support/game/GameHarness.h"

using namespace Corvantis;

namespace {

using Clock = std::chrono::steady_clock;

Clock::duration ToDuration(float seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
}

/// The window's size, which fixes where its buttons are.
constexpr IVec2 WINDOW{540, 960};

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? Text::TryParse<int>(text).value() : fallback;
}

/// What a player never loses: won battles, and the levels bought for characters and spells.
struct Progress {
    int victories = 0;
    int levels = 0;

    static Progress Of(const Ostrevan::GameModel& model) {
        Progress progress{.victories = model.StatisticGameModel.VictoryCount};
        for (const auto& value : model.CharactersGameModel.Progress()) progress.levels += value.Level;
        if (model.SpellsGameModel.ProgressLine) {
            for (const auto& value : model.SpellsGameModel.ProgressLine->Values) progress.levels += value.Level;
        }
        return progress;
    }
};

/// The progress that the game finds in the folder when it starts, read as the game reads it.
Progress Recorded(const Path& folder, std::vector<std::string>& errors) {
    GameHarness game{folder};
    game.Launch();
    game.WaitFor("the battle or the menu", [] {
        const auto* screens = ServiceLocator<Infrastructure::UIScreenDispatcher>::Instance();
        Infrastructure::IScreen* screen = screens ? screens->Current() : nullptr;
        if (!screen || !screen->Widget().Open()) return false;
        return screen->EntryId() == GameUI::ScreenType::HUD || screen->EntryId() == GameUI::ScreenType::MAIN_MENU;
    });
    const Progress found = Progress::Of(GameMeta::GameModelHandler::RequireGameModel());
    game.Quit();
    errors = game.Errors();
    return found;
}

/// Thrown when the moment of the kill has come.
struct TimeIsUp {};

/// What the game writes to its output: its state changes, its battles' starts and its errors.
class GameLog {
public:
    explicit GameLog(Path file) : _file(std::move(file)) {}

    [[nodiscard]] std::string Contents() const { return File::Exists(_file) ? File::ReadAllText(_file) : ""; }

    /// The state that the game last entered, such as MainMenu or Core (a battle), and where its line ends.
    [[nodiscard]] std::pair<std::string, size_t> State() const {
        const std::string text = Contents();
        const size_t line = text.rfind("GameFsm.OnStateChanged");
        if (line == std::string::npos) return {"", 0};
        const size_t arrow = text.find("-> ", line);
        const size_t end = text.find('\n', arrow);
        if (arrow == std::string::npos || end == std::string::npos) return {"", 0};
        return {text.substr(arrow + 3, end - arrow - 3), end};
    }

    /// In a battle whose first tick has run. A spell's window plays its showcase as a battle of its own.
    [[nodiscard]] bool IsFighting() const {
        const auto [state, end] = State();
        const std::string text = Contents();
        const size_t start = text.find("GameCompletionStatePart.OnGameStart", end);
        if (state != "Core" || start == std::string::npos) return false;
        const std::string_view line = std::string_view(text).substr(start, text.find('\n', start) - start);
        return !line.ends_with(" Showcase");
    }
    [[nodiscard]] bool IsInMenu() const { return State().first == "MainMenu"; }

    [[nodiscard]] std::string Tail() const {
        const std::string text = Contents();
        size_t start = text.size();
        for (int lines = 0; lines <= TAIL_LINES && start > 0; ++lines) start = text.rfind('\n', start - 1);
        return start == std::string::npos ? text : text.substr(start + 1);
    }

    /// The lines of errors, as the desktop build prefixes them.
    [[nodiscard]] std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const std::string& line : Text::Split(Contents(), '\n')) {
            if (line.starts_with("error: ") || line.starts_with("exception: ")) errors.push_back(line);
        }
        return errors;
    }

private:
    static constexpr int TAIL_LINES = 30;

    Path _file;
};

/// A person at the real window. In a battle it steers with the arrow keys and picks the upgrades that levels bring;
/// where fighting on would take minutes, the developer console gains it levels and the win. In the menu it claims the
/// daily gift, upgrades Bolt and Cleave, which are in every deck, as far as the coins and tomes go, and buys a level
/// for the first hero once the battles have filled its experience. Then it plays again. Each step first checks the
/// clock, so the game is killed wherever it is at the moment drawn.
class Player {
public:
    Player(const VirtualDesktop& desktop, const GameLog& log, Random& chance, Clock::time_point killAt)
        : _desktop(desktop), _log(log), _chance(chance), _killAt(killAt) {}

    /// Until the time is up. Coming back to the menu, it may fight first and spend after the win.
    void Play() {
        bool hasWon = false;
        while (true) {
            // Else the game is stuck somewhere unforeseen.
            if (!WaitUntil([this] { return _log.IsFighting() || _log.IsInMenu(); }, STUCK_SECONDS))
                throw Exception(fmt::format("The game stayed in [ {} ] for {} s.", _log.State().first, STUCK_SECONDS));
            if (_log.IsFighting()) {
                Fight();
                hasWon = _log.IsInMenu();
            } else {
                Pause(1.5f);
                ClearMenu();
                if (hasWon || _chance.Range(0, 1) == 0) Spend();
                StartBattle();
            }
        }
    }

    /// Those that reached the menu by its clicks.
    int victories = 0;

private:
    static constexpr IVec2 LEVEL_UP_CARD{270, 520};
    static constexpr IVec2 WINDOW_CLOSE{474, 117};
    static constexpr IVec2 DAILY_GIFT_CLOSE{474, 175};
    static constexpr int CONSOLE_LEVELS = 2;
    static constexpr float STUCK_SECONDS = 30;

    void Fight() {
        Pause(0.8f);
        for (int turn = 0; turn < 3; ++turn) {
            Click(LEVEL_UP_CARD);
            Pause(0.3f);
            static constexpr std::array<const char*, 4> ARROWS{"Left", "Right", "Up", "Down"};
            Steer(ARROWS.at(_chance.Range(0, CountOf(ARROWS) - 1)), _chance.Range(0.3f, 0.8f));
        }
        Step([this] { _desktop.Press("grave"); });
        Pause(0.6f);
        Click({203, 32});  // Commands
        Pause(0.4f);
        for (int level = 0; level < CONSOLE_LEVELS; ++level) {
            Step([this] { _desktop.Scroll({270, 600}, 3); });
            Pause(0.4f);
            Click({270, 709});  // Core/Stats/Level Up, whose form opens
            Pause(0.5f);
            Click({270, 209});  // Execute, which goes back to the top of the list
            Pause(0.5f);
        }
        Click({270, 433});  // Core/Game/Win Game, which closes the console
        Pause(1.2f);
        for (int attempt = 0; attempt < 3 + CONSOLE_LEVELS * 2 && !_log.IsInMenu(); ++attempt) {
            // The levels ask for their upgrades over the victory's window.
            Click(LEVEL_UP_CARD);
            Pause(0.7f);
            Click({270, 832});  // To the menu
            Pause(0.8f);
        }
        if (_log.IsInMenu()) ++victories;
    }

    void Steer(const std::string& key, float seconds) {
        Step([&] { _desktop.Hold(key); });
        try {
            Pause(seconds);
        } catch (const TimeIsUp&) {
            // The server would hold it down for the next start.
            _desktop.Release(key);
            throw;
        }
        _desktop.Release(key);
    }

    /// A new day brings the daily gift's window, also while the menu is open.
    void ClearMenu() {
        if (IsBright(DAILY_GIFT_CLOSE)) {
            Click({270, 780});  // Claim all
            Pause(1.2f);
            if (IsBright(DAILY_GIFT_CLOSE)) Click(DAILY_GIFT_CLOSE);
            Pause(0.8f);
        }
        CloseWindows();
    }

    void StartBattle() {
        for (int attempt = 0; attempt < 3; ++attempt) {
            Click({270, 910});  // The map's tab
            Pause(0.8f);
            Click({270, 797});  // Quick play
            if (WaitUntil([this] { return _log.IsFighting(); }, 12)) return;
            ClearMenu();
        }
        throw Exception(fmt::format("Quick play did not start a battle, in [ {} ].", _log.State().first));
    }

    void Spend() {
        Click({450, 910});  // The spells' tab
        Pause(0.8f);
        for (const int column : {80, 205}) {
            Click({column, 400});
            Pause(0.6f);
            Click({column, 509});  // Upgrade, which opens the spell's window
            Pause(1);
            if (!IsBright(WINDOW_CLOSE)) continue;
            for (int times = 0; times < 3; ++times) {
                Click({385, 880});  // Its upgrade
                Pause(0.5f);
            }
            CloseWindows();
        }

        Click({90, 910});  // The squad's tab
        Pause(0.8f);
        Click({143, 340});  // The first hero's slot
        Pause(1);
        Click({118, 600});  // Its card
        Pause(0.6f);
        Click({118, 426});  // Info
        Pause(0.8f);
        Click({385, 826});  // Upgrade
        Pause(0.8f);
        CloseWindows();
    }

    /// A hero's info goes back to the list before its window closes.
    void CloseWindows() {
        for (int times = 0; times < 3 && IsBright(WINDOW_CLOSE); ++times) {
            Click(WINDOW_CLOSE);
            Pause(0.7f);
        }
    }

    bool IsBright(IVec2 point) {
        bool bright = false;
        Step([&] { bright = _desktop.Capture().IsBright(point); });
        return bright;
    }

    void Click(IVec2 point) {
        Step([&] { _desktop.Click(point); });
    }

    void Step(const auto& action) {
        if (Clock::now() >= _killAt) throw TimeIsUp();
        action();
    }

    void Pause(float seconds) {
        const auto end = Clock::now() + ToDuration(seconds);
        std::this_thread::sleep_until(std::min(end, _killAt));
        if (Clock::now() >= _killAt) throw TimeIsUp();
    }

    /// Whether it came in time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds) {
        const auto end = Clock::now() + ToDuration(seconds);
        while (!condition()) {
            if (Clock::now() >= end) return false;
            Pause(0.1f);
        }
        return true;
    }

    const VirtualDesktop& _desktop;
    const GameLog& _log;
    Random& _chance;
    Clock::time_point _killAt;
};

/// Kills the real executable with SIGKILL at random moments while a person at its window earns and spends, and starts
/// it again each time on what it left: the game must find its progress whole, and no less than the last start found.
/// KILL_ROUNDS and KILL_SEED make a longer run; KILL_DISPLAY is the X display that it takes.
TEST(Killed, StartsAgainWithItsRecordedProgress) {
    ASSERT_TRUE(File::Exists(OSTREVAN_EXECUTABLE)) << "Build the game first: " << OSTREVAN_EXECUTABLE;
    const VirtualDesktop desktop(FromEnvironment("KILL_DISPLAY", 57), WINDOW);
    const TempDirectory folder;
    const Path data = folder / "data";
    const TempDirectory newPlayer;
    const int rounds = FromEnvironment("KILL_ROUNDS", 4);
    const int seed = FromEnvironment("KILL_SEED", 1);
    Random chance(static_cast<uint64_t>(seed));
    std::vector<std::string> errors;
    const Progress first = Recorded(newPlayer.GetPath(), errors);
    ASSERT_THAT(errors, testing::IsEmpty());
    Progress last = first;
    int victories = 0;

    for (int round = 0; round < rounds; ++round) {
        const float seconds = chance.Range(0.2f, 40.f);
        const std::string when = fmt::format("after a kill at {:.1f} s, in round {}", seconds, round);
        const GameLog log(folder / "output");
        std::string state;
        {
            ChildProcess game({OSTREVAN_EXECUTABLE, "--console", "--data-dir", data.string(), "--window",
                               fmt::format("{}x{}", WINDOW.x, WINDOW.y), "--seed", std::to_string(seed + round)},
                              {desktop.Variable(), "ALSOFT_DRIVERS=null"}, folder / "output");
            Player player(desktop, log, chance, Clock::now() + ToDuration(seconds));
            try {
                player.Play();
            } catch (const TimeIsUp&) {
            } catch (const std::exception& error) {
                FAIL() << error.what() << " Before a kill at " << seconds << " s, in round " << round << ":\n"
                       << log.Tail();
            }
            victories += player.victories;
            state = log.State().first;
            const int status = game.Kill();
            ASSERT_TRUE(WIFSIGNALED(status)) << "The game ended by itself before " << seconds << " s:\n" << log.Tail();
        }
        ASSERT_THAT(log.Errors(), testing::IsEmpty()) << "before a kill at " << seconds << " s, in round " << round;

        const Progress found = Recorded(data, errors);
        ASSERT_THAT(errors, testing::IsEmpty()) << when;
        ASSERT_GE(found.victories, last.victories) << when;
        ASSERT_GE(found.levels, last.levels) << when;
        fmt::print("Round {}: killed at {:.1f} s in [ {} ], it starts with {} victories and {} levels.\n", round,
                   seconds, state, found.victories, found.levels);
        std::fflush(stdout);
        last = found;
    }
    // A long run that recorded nothing would have shown nothing.
    if (rounds >= 10) {
        EXPECT_GT(last.victories, 1) << "of " << victories << " won at the window";
        EXPECT_GT(last.levels, first.levels);
    }
}

}  // namespace
