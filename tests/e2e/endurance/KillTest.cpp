#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "corvantis/services/ServiceLocator.h"
#include "game/meta/cache/SyncGuard.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/meta/local/LocalGameHandler.h"
#include "game/meta/options/FixedTokenSignIn.h"
#include "game/meta/remote/BackendSettings.h"
#include "game/screens/common/EntryIds.h"
#include "infrastructure/ui/screens/UIScreenDispatcher.h"
#include "infrastructure/ui/widgets/UILayoutWidget.h"
#include "interop/model/GameModel.h"
#include "interop/rules/GameModelConfig.h"
#include "runtime/core/Exception.h"
#include "runtime/core/Random.h"
#include "runtime/core/Text.h"
#include "support/backend/TestBackend.h"
#include "support/core/Patience.h"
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

/// What the game needs to sign in to a backend on this machine, as a developer gives it.
struct Account {
    static constexpr const char* TOKEN = "developer-token";
    static constexpr const char* DEVICE_ID_KEY = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";

    [[nodiscard]] static std::vector<std::string> Environment(const TestBackend& backend) {
        return {"OSTREVAN_BACKEND=" + backend.Server().Url(), std::string("OSTREVAN_DEV_TOKEN=") + TOKEN,
                std::string("OSTREVAN_DEVICE_ID_KEY=") + DEVICE_ID_KEY};
    }
};

/// The model that the game finds in the folder when it starts, read as the game reads it. With a backend, once the
/// sign-in and the syncs that it brings are over.
Ostrevan::GameModel RecordedModel(const Path& folder, std::vector<std::string>& errors,
                                  const TestBackend* backend = nullptr) {
    GameHarness game{folder};
    if (backend) {
        GameMeta::BackendSettings::Current().hostPath = backend->Server().Url();
        GameMeta::BackendSettings::Current().deviceIdEncryptionKey = Account::DEVICE_ID_KEY;
        GameMeta::FixedTokenSignIn::Install(Account::TOKEN);
    }
    game.Launch();
    game.WaitFor("the battle or the menu", [backend] {
        const auto* screens = ServiceLocator<Infrastructure::UIScreenDispatcher>::Instance();
        Infrastructure::IScreen* screen = screens ? screens->Current() : nullptr;
        if (!screen || !screen->Widget().Open()) return false;
        if (backend) {
            const auto* handler = ServiceLocator<GameMeta::LocalGameHandler>::Instance();
            if (!handler || !handler->IsOnline() || !GameMeta::SyncGuard::TryTake()) return false;
        }
        return screen->EntryId() == GameUI::ScreenType::HUD || screen->EntryId() == GameUI::ScreenType::MAIN_MENU;
    });
    Ostrevan::GameModel found = GameMeta::GameModelHandler::RequireGameModel();
    game.Quit();
    errors = game.Errors();
    return found;
}

Progress Recorded(const Path& folder, std::vector<std::string>& errors, const TestBackend* backend = nullptr) {
    return Progress::Of(RecordedModel(folder, errors, backend));
}

/// Puts the game's rules in force in this process, by which the backend applies what it gets: a game on a folder of its
/// own, which stands still meanwhile.
class RulesInForce {
public:
    explicit RulesInForce(const Path& folder) : _game(folder) {
        _game.Launch();
        _game.WaitFor("the rules", [] { return ServiceLocator<const Ostrevan::GameModelConfig>::HasInstance(); });
    }

private:
    GameHarness _game;
};

/// Thrown when the moment of the kill has come.
struct TimeIsUp {};

/// Holds the backend's replies as long as a round asks, and remembers when each held request came. It can also fail
/// every sync after a sign-in, once the backend has taken its events, as a server whose answer is lost.
class HeldReplies {
public:
    explicit HeldReplies(TestBackend& backend) : _backend(backend) {
        backend.SetTamper([this](TestServer::Reply& reply) {
            const std::scoped_lock lock(_mutex);
            const bool isSignIn =
                std::ranges::any_of(reply.headers, [](const auto& header) { return header.name == "Authorization"; });
            if (_isFailingSyncs && !isSignIn) {
                reply = {.status = 500};
                _hasFailed = true;
            }
            if (_seconds <= 0) return;
            reply.delay = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<float>(_seconds));
            _arrivals.push_back(Clock::now());
        });
    }
    ~HeldReplies() { _backend.SetTamper({}); }
    HeldReplies(const HeldReplies&) = delete;

    /// From now on, and forgets the requests held before; 0 holds none.
    void Hold(float seconds) {
        const std::scoped_lock lock(_mutex);
        _seconds = seconds;
        _arrivals.clear();
    }

    void FailSyncs(bool isFailing) {
        const std::scoped_lock lock(_mutex);
        _isFailingSyncs = isFailing;
        _hasFailed = false;
    }

    /// A sync has failed since `FailSyncs`, so that the game plays offline.
    [[nodiscard]] bool HasFailed() const {
        const std::scoped_lock lock(_mutex);
        return _hasFailed;
    }

    [[nodiscard]] std::optional<Clock::time_point> Arrival(size_t index) const {
        const std::scoped_lock lock(_mutex);
        return index < _arrivals.size() ? std::optional(_arrivals[index]) : std::nullopt;
    }

    [[nodiscard]] bool IsHolding() const {
        const std::scoped_lock lock(_mutex);
        return !_arrivals.empty() && Clock::now() < _arrivals.back() + ToDuration(_seconds);
    }

private:
    TestBackend& _backend;
    mutable std::mutex _mutex;
    float _seconds = 0;
    bool _isFailingSyncs = false;
    bool _hasFailed = false;
    std::vector<Clock::time_point> _arrivals;
};

/// The moment of a kill: a drawn time, or sooner, a drawn while after one of the held requests came. The player brings
/// it forward to just after a win that it asks for while a reply is held, or after a sync has failed.
struct KillMoment {
    Clock::time_point latest;
    const HeldReplies* holds = nullptr;
    size_t hold = 0;
    float into = 0;

    [[nodiscard]] Clock::time_point Next() const {
        const auto arrival = holds ? holds->Arrival(hold) : std::nullopt;
        return arrival ? std::min(latest, *arrival + ToDuration(into)) : latest;
    }
};

/// The line of a win that the developer console carried out.
constexpr std::string_view WIN_CARRIED_OUT = "GameWinCheat.Execute";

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

    /// The lines that hold the text.
    [[nodiscard]] int Count(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(Text::Split(Contents(), '\n'), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    /// The lines that hold the text and are followed by the game's word that every event played so far is on the disk:
    /// what they tell of is sure to be found by the next start, whatever ends this one.
    [[nodiscard]] int CountOnDisk(std::string_view text) const {
        int onDisk = 0;
        int since = 0;
        for (const std::string& line : Text::Split(Contents(), '\n')) {
            if (line.find(text) != std::string::npos) ++since;
            if (line.find(ON_DISK) != std::string::npos) onDisk += std::exchange(since, 0);
        }
        return onDisk;
    }

    /// Its last lines, or all of it when it has no more.
    [[nodiscard]] std::string Tail() const {
        const std::string text = Contents();
        size_t start = text.size();
        for (int lines = 0; lines <= TAIL_LINES; ++lines) {
            if (start == 0) return text;
            start = text.rfind('\n', start - 1);
            if (start == std::string::npos) return text;
        }
        return text.substr(start + 1);
    }

    /// The lines of errors, as the desktop build prefixes them.
    [[nodiscard]] std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const std::string& line : Text::Split(Contents(), '\n')) {
            if (line.starts_with("error: ") || line.starts_with("exception: ")) errors.push_back(line);
        }
        return errors;
    }

    static constexpr int TAIL_LINES = 30;
    static constexpr std::string_view ON_DISK = "LocalGameHandler.ReportWhetherOnDisk";

private:
    Path _file;
};

/// A person at the real window. In a battle it steers with the arrow keys and picks the upgrades that levels bring;
/// where fighting on would take minutes, the developer console gains it levels and the win. In the menu it claims the
/// daily gift, upgrades Bolt and Cleave, which are in every deck, as far as the coins and tomes go, and buys a level
/// for the first hero once the battles have filled its experience. Then it plays again. Each step first checks the
/// clock, so the game is killed wherever it is at the moment drawn.
class Player {
public:
    Player(const VirtualDesktop& desktop, const GameLog& log, Random& chance, KillMoment kill)
        : _desktop(desktop), _log(log), _chance(chance), _kill(kill) {}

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
    /// How often it asked the console for a win while a reply was held.
    int heldWins = 0;

private:
    static constexpr IVec2 LEVEL_UP_CARD{270, 520};
    static constexpr IVec2 WINDOW_CLOSE{474, 117};
    static constexpr IVec2 DAILY_GIFT_CLOSE{474, 175};
    static constexpr int CONSOLE_LEVELS = 2;
    static constexpr float STUCK_SECONDS = std::chrono::duration<float>(PATIENCE).count();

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
        // Not the sync of this win, which the list keeps for the next.
        const bool isOffline = _kill.holds && _kill.holds->HasFailed();
        const int winsBefore = _log.Count(WIN_CARRIED_OUT);
        Click({270, 433});  // Core/Game/Win Game, which closes the console
        if (_kill.holds && (_kill.holds->IsHolding() || isOffline) && !_heldWin) {
            // As soon as the victory is on the disk, which is likely before the held reply comes.
            _heldWin = winsBefore + 1;
            ++heldWins;
        }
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
        // A press that a window which opened meanwhile took is made again, as a person would, and it is the game that
        // is stuck only once it has stayed in the menu all that while.
        const auto end = Clock::now() + PATIENCE;
        while (true) {
            Click({270, 910});  // The map's tab
            Pause(0.8f);
            Click({270, 797});  // Quick play
            if (WaitUntil([this] { return !_log.IsInMenu(); }, 12)) break;
            if (Clock::now() >= end)
                throw Exception(fmt::format("Quick play did not start a battle for {} s.", PATIENCE.count()));
            ClearMenu();
        }
        if (!WaitUntil([this] { return _log.IsFighting(); }, STUCK_SECONDS))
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

    [[nodiscard]] bool IsKillDue() const {
        return Clock::now() >= _kill.Next() || (_heldWin && _log.CountOnDisk(WIN_CARRIED_OUT) >= *_heldWin);
    }

    void Step(const auto& action) {
        if (IsKillDue()) throw TimeIsUp();
        action();
    }

    void Pause(float seconds) {
        // A held request may come meanwhile and bring the kill forward, and so may the win that it waits for.
        constexpr auto LOOK_AGAIN = std::chrono::milliseconds(50);
        const auto end = Clock::now() + ToDuration(seconds);
        do {
            std::this_thread::sleep_until(std::min({end, _kill.Next(), Clock::now() + LOOK_AGAIN}));
            if (IsKillDue()) throw TimeIsUp();
        } while (Clock::now() < end);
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
    KillMoment _kill;
    /// The wins on the disk at which the kill comes, once a win was asked for while a reply was held.
    std::optional<int> _heldWin;
};

/// Kills the real executable with SIGKILL at random moments while a person at its window earns and spends, and starts
/// it again each time on what it left: the game must find its progress whole, and no less than the last start found
/// with the victories since. Online, it syncs with a backend that holds its replies in every other round, and a kill
/// in such a round comes while the sign-in or a later sync is held; in every fourth round, from the second, each sync
/// fails, and the game plays on offline. The backend must end up with each event once.
/// KILL_ROUNDS and KILL_SEED make a longer run. Each takes the first X display from :57 on that no other server holds,
/// so that runs beside each other find theirs, or the one that KILL_DISPLAY names.
class Killed : public testing::TestWithParam<bool> {
protected:
    [[nodiscard]] static bool IsOnline() { return GetParam(); }
};

TEST_P(Killed, StartsAgainWithItsRecordedProgress) {
    ASSERT_TRUE(File::Exists(OSTREVAN_EXECUTABLE)) << "Build the game first: " << OSTREVAN_EXECUTABLE;
    std::optional<VirtualDesktop> desktop;
    try {
        if (std::getenv("KILL_DISPLAY"))
            desktop.emplace(FromEnvironment("KILL_DISPLAY", 0), WINDOW);
        else
            desktop.emplace(VirtualDesktop::Displays{.first = 57, .count = 100}, WINDOW);
    } catch (const Exception& error) {
        FAIL() << error.what() << " KILL_DISPLAY=N gives the test the display :N.";
    }
    fmt::print("On the display :{}.\n", desktop->Display());
    const TempDirectory folder;
    const Path data = folder / "data";
    const TempDirectory newPlayer;
    const int rounds = FromEnvironment("KILL_ROUNDS", 4);
    const int seed = FromEnvironment("KILL_SEED", 1);
    Random chance(static_cast<uint64_t>(seed));
    std::optional<TestBackend> backend;
    std::optional<HeldReplies> holds;
    std::vector<std::string> environment{desktop->Variable(), "ALSOFT_DRIVERS=null"};
    if (IsOnline()) {
        backend.emplace(TestServer::Scheme::Http);
        // The developer's fixed token is what the backend's sign-in service issued to this player.
        backend->CheckIdTokensBy([](const std::string& idToken) { return idToken == Account::TOKEN; });
        holds.emplace(*backend);
        for (std::string& variable : Account::Environment(*backend)) environment.push_back(std::move(variable));
    }
    const TestBackend* signInTo = backend ? &*backend : nullptr;
    std::vector<std::string> errors;
    const Progress first = Recorded(newPlayer.GetPath(), errors);
    ASSERT_THAT(errors, testing::IsEmpty());
    Progress last = first;
    int victories = 0;
    int wins = 0;
    int heldKills = 0;
    int heldWins = 0;

    for (int round = 0; round < rounds; ++round) {
        const bool isFailing = IsOnline() && round % 4 == 1;
        // Late enough for a win after the first failed sync, which the player's first win brings at the latest, so that
        // the game is offline when it comes.
        const float seconds = isFailing ? 90.f : chance.Range(0.2f, 40.f);
        KillMoment kill{.latest = Clock::now() + ToDuration(seconds)};
        float held = 0;
        if (isFailing) {
            kill.holds = &*holds;
        } else if (IsOnline() && round % 2 == 0) {
            // Below the game's time-out, so that a reply comes in time where the game lives on, and long enough that
            // the first round's battle, which a new player starts at once, can be won during its sign-in.
            held = chance.Range(12.f, 17.f);
            kill.holds = &*holds;
            kill.hold = static_cast<size_t>(chance.Range(0, 1));
            // Late in the hold, so that much has come meanwhile.
            kill.into = chance.Range(held - 3, held - 0.3f);
        }
        if (holds) {
            holds->Hold(held);
            holds->FailSyncs(isFailing);
        }
        std::optional<RulesInForce> rules;
        if (IsOnline()) rules.emplace(newPlayer.GetPath());
        const auto start = Clock::now();
        const GameLog log(folder / "output");
        std::string state;
        bool wasHeld = false;
        int accepted = 0;
        {
            ChildProcess game({OSTREVAN_EXECUTABLE, "--console", "--log-saves", "--data-dir", data.string(), "--window",
                               fmt::format("{}x{}", WINDOW.x, WINDOW.y), "--seed", std::to_string(seed + round)},
                              environment, folder / "output");
            Player player(*desktop, log, chance, kill);
            try {
                player.Play();
            } catch (const TimeIsUp&) {
            } catch (const std::exception& error) {
                FAIL() << error.what() << " Before a kill at " << seconds << " s, in round " << round << ":\n"
                       << log.Tail();
            }
            victories += player.victories;
            heldWins += player.heldWins;
            // Sure to be found: those that reached the menu, and the wins that the console carried out which the game
            // then said were on the disk.
            accepted = std::max(player.victories, log.CountOnDisk(WIN_CARRIED_OUT));
            wins += log.Count(WIN_CARRIED_OUT) + log.Count("GameCompletionStatePart.WinGameStage");
            state = log.State().first;
            wasHeld = holds && holds->IsHolding();
            const int status = game.Kill();
            ASSERT_TRUE(WIFSIGNALED(status)) << "The game ended by itself before " << seconds << " s:\n" << log.Tail();
        }
        const float killedAt = std::chrono::duration<float>(Clock::now() - start).count();
        const std::string when = fmt::format("after a kill at {:.1f} s, in round {}", killedAt, round);
        ASSERT_THAT(log.Errors(), testing::IsEmpty()) << "before a kill at " << killedAt << " s, in round " << round;
        if (holds) {
            holds->Hold(0);
            holds->FailSyncs(false);
        }
        rules.reset();
        heldKills += wasHeld;

        const Progress found = Recorded(data, errors, signInTo);
        ASSERT_THAT(errors, testing::IsEmpty()) << when;
        ASSERT_GE(found.victories, last.victories + accepted) << when;
        ASSERT_GE(found.levels, last.levels) << when;
        fmt::print("Round {}: killed at {:.1f} s in [ {} ]{}{}, it starts with {} victories and {} levels.\n", round,
                   killedAt, state, wasHeld ? fmt::format(" while a reply was held for {:.1f} s", held) : "",
                   isFailing ? " with every sync failing" : "", found.victories, found.levels);
        std::fflush(stdout);
        last = found;
    }
    if (backend) {
        // The last start sends its own events, such as the end of a victory that the kill left open, only with a later
        // sync: one more start sends them with its sign-in.
        const Progress found = Recorded(data, errors, signInTo);
        ASSERT_THAT(errors, testing::IsEmpty());
        ASSERT_GE(found.victories, last.victories);
        ASSERT_GE(found.levels, last.levels);
        last = found;
        // Each event once: what the device holds after its last sync, and no win that was not played.
        const Progress synced = Progress::Of(backend->GetAccount().model.value());
        EXPECT_EQ(synced.victories, last.victories);
        EXPECT_EQ(synced.levels, last.levels);
        EXPECT_LE(synced.victories, wins);
        fmt::print(
            "{} of {} kills came while a reply was held; {} wins were asked for while one was, or after a sync "
            "failed.\n",
            heldKills, rounds, heldWins);
    }
    // A long run that recorded nothing would have shown nothing.
    if (rounds >= 10) {
        EXPECT_GT(last.victories, 1) << "of " << victories << " won at the window";
        EXPECT_GT(last.levels, first.levels);
    }
}

/// `timeout` sends SIGTERM to the game and again to its process group, and a person may press Ctrl-C twice: the quit
/// that the first signal asks for runs to its end, and the battle that the game had started is in its save.
TEST(Quit, ASecondSignalMomentsAfterTheFirstLetsTheQuitFinish) {
    ASSERT_TRUE(File::Exists(OSTREVAN_EXECUTABLE)) << "Build the game first: " << OSTREVAN_EXECUTABLE;
    const VirtualDesktop desktop(VirtualDesktop::Displays{.first = 57, .count = 100}, WINDOW);
    using std::chrono::milliseconds;
    for (const milliseconds gap : {milliseconds(10), milliseconds(50), milliseconds(100), milliseconds(200)}) {
        const TempDirectory folder;
        const Path data = folder / "data";
        const GameLog log(folder / "output");
        ChildProcess game(
            {OSTREVAN_EXECUTABLE, "--data-dir", data.string(), "--window", fmt::format("{}x{}", WINDOW.x, WINDOW.y)},
            {desktop.Variable(), "ALSOFT_DRIVERS=null"}, folder / "output");
        const auto end = Clock::now() + PATIENCE;
        while (game.IsRunning() && !log.IsFighting() && Clock::now() < end)
            std::this_thread::sleep_for(milliseconds(50));
        ASSERT_TRUE(log.IsFighting()) << "The first start did not reach its battle:\n" << log.Tail();
        kill(game.Id(), SIGTERM);
        std::this_thread::sleep_for(gap);
        const int status = game.Terminate();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "With " << gap.count() << " ms between the signals, the status is " << status << ":\n"
            << log.Tail();
        EXPECT_THAT(log.Errors(), testing::IsEmpty()) << gap.count() << " ms";
        std::vector<std::string> errors;
        EXPECT_TRUE(RecordedModel(data, errors).LocationLevelsGameModel.ActiveLevel) << gap.count() << " ms";
        EXPECT_THAT(errors, testing::IsEmpty()) << gap.count() << " ms";
    }
}

TEST(GameLog, TailIsItsLastLinesEachOnce) {
    const auto lines = [](int first, int end) {
        std::string text;
        for (int line = first; line < end; ++line) text += fmt::format("line {}\n", line);
        return text;
    };
    const int most = GameLog::TAIL_LINES;
    const struct {
        std::string log;
        std::string tail;
    } cases[] = {
        {"one\n", "one\n"},
        {"\nafter an empty line\n", "\nafter an empty line\n"},
        {lines(0, 3), lines(0, 3)},
        {lines(0, most), lines(0, most)},
        {lines(0, most + 10), lines(10, most + 10)},
        {"", ""},
    };
    const TempDirectory folder;
    for (const auto& [log, tail] : cases) {
        File::WriteAllText(folder / "output", log);
        EXPECT_EQ(GameLog(folder / "output").Tail(), tail) << "of\n" << log;
    }
}

INSTANTIATE_TEST_SUITE_P(, Killed, testing::Bool(), [](const auto& info) { return info.param ? "Online" : "Offline"; });

}  // namespace
