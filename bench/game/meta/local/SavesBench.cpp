#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <numeric>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/FrameLoop.h"
#include "game/meta/auth/AuthManager.h"
#include "game/meta/cache/SyncGuard.h"
#include "game/meta/json/MetaJson.h"
#include "interop/events/InventoryEvents.h"
#include "support/Bench.h"
#include "support/core/TempDirectory.h"
#include "support/saves/GameRun.h"

namespace {

/// The rate that the game's main scene asks for.
constexpr int FRAMES_PER_SECOND = 45;
constexpr double BUDGET_MS = 1000.0 / FRAMES_PER_SECOND;

/// A disk that takes not one more byte, as a full one: every write to a file fails, on every thread, while opening,
/// reading, renaming and deleting still work.
class RefusingDisk {
public:
    RefusingDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        rlimit none = _limit;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    RefusingDisk(const RefusingDisk&) = delete;
    RefusingDisk& operator=(const RefusingDisk&) = delete;
    ~RefusingDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _limit{};
    void (*_handler)(int);
};

/// A second process that writes to the same disk as the saves meanwhile, as another program saving would: a file of
/// 1 MiB beside the data folder written whole, synced, renamed over the last one and its folder synced, over and over.
/// It stops with this, and by itself after `MAX_SECONDS` should this never stop it.
class BusyDisk {
public:
    static constexpr int MAX_SECONDS = 150;

    explicit BusyDisk(const Path& beside)
        : _path(Path(beside).concat(".busy")), _replacement(Path(beside).concat(".busy.tmp")) {
        const std::string folder = beside.parent_path().string();
        _writer = fork();
        if (_writer < 0) throw Exception("The busy disk's writer cannot be started.");
        if (_writer == 0) Write(_replacement.c_str(), _path.c_str(), folder.c_str());
    }
    BusyDisk(const BusyDisk&) = delete;
    BusyDisk& operator=(const BusyDisk&) = delete;
    ~BusyDisk() {
        kill(_writer, SIGKILL);
        waitpid(_writer, nullptr, 0);
        std::error_code ignored;
        std::filesystem::remove(_path, ignored);
        std::filesystem::remove(_replacement, ignored);
    }

private:
    /// In the child, which may only make calls that are safe in a forked copy of a process with threads.
    [[noreturn]] static void Write(const char* replacement, const char* path, const char* folder) {
        alarm(MAX_SECONDS);
        static char block[1024 * 1024];
        std::memset(block, 'x', sizeof block);
        for (;;) {
            const int file = open(replacement, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            const bool isWritten = file >= 0 && write(file, block, sizeof block) == ssize_t(sizeof block) &&
                                   fsync(file) == 0 && close(file) == 0 && rename(replacement, path) == 0;
            const int directory = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (!isWritten || directory < 0 || fsync(directory) != 0 || close(directory) != 0) _exit(1);
        }
    }

    Path _path;
    Path _replacement;
    pid_t _writer = -1;
};

struct FrameTimes {
    double mean = 0;
    double p99 = 0;
    double worst = 0;
};

/// A minute of play by the wall clock at the game's rate: a coin in every frame and an urgent one in every second,
/// whose batch is flushed at once, far more than a player earns. A frame is timed from the sending of its event to the
/// end of its step, in milliseconds by the wall clock, since a flush runs on a thread of its own; the loop then sleeps
/// until the next frame is due, as the game does. It measures the saves' share of a frame: no battle runs, nothing is
/// drawn.
FrameTimes MeasurePlay(bool isRefusing, bool isDiskBusy) {
    constexpr int FRAMES = 60 * FRAMES_PER_SECOND;
    constexpr auto PERIOD = std::chrono::nanoseconds(1'000'000'000 / FRAMES_PER_SECOND);
    const TempDirectory folder;
    GameRun run(folder.GetPath());
    run.Start();
    std::vector<double> times;
    {
        std::optional<RefusingDisk> disk;
        if (isRefusing) disk.emplace();
        std::optional<BusyDisk> busy;
        if (isDiskBusy) busy.emplace(folder.GetPath());
        auto due = std::chrono::steady_clock::now();
        for (int frame = 0; frame < FRAMES; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            const bool isSent = frame % FRAMES_PER_SECOND == 0 ? GameRun::EarnUrgently(1) : GameRun::Earn(1);
            Engine::FrameLoop::Step(1.f / FRAMES_PER_SECOND);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (!isSent) throw Exception("The holder refused a coin.");
            std::this_thread::sleep_until(due += PERIOD);
        }
    }
    // Else the row would time another disk than it names, or play that is lost.
    const bool isListed = GameRun::Read("OfflineCache.list").value_or("") != "";
    if (GameRun::Earned() != FRAMES || isListed == isRefusing || run.log.Errors().empty() != !isRefusing) {
        throw Exception("The disk did not do as the row says, or play was lost.");
    }
    std::ranges::sort(times);
    return FrameTimes{.mean = std::accumulate(times.begin(), times.end(), 0.0) / FRAMES,
                      .p99 = times[FRAMES * 99 / 100],
                      .worst = times.back()};
}

enum class Disk { Refusing, Taking, Busy };

/// Each kind of disk is played once, for all of its rows.
const FrameTimes& Measured(Disk disk) {
    static std::optional<FrameTimes> measured[3];
    std::optional<FrameTimes>& times = measured[int(disk)];
    if (!times) times = MeasurePlay(disk == Disk::Refusing, disk == Disk::Busy);
    return *times;
}

/// The wall-clock times of the frames stepped at the game's rate, in milliseconds, while `isBusy` holds and for two
/// frames after; it throws after a minute.
std::vector<double> StepWhile(const std::function<bool()>& isBusy) {
    constexpr auto PERIOD = std::chrono::nanoseconds(1'000'000'000 / FRAMES_PER_SECOND);
    constexpr int MAX_FRAMES = 60 * FRAMES_PER_SECOND;
    std::vector<double> times;
    auto due = std::chrono::steady_clock::now();
    for (int freeFrames = 0; freeFrames < 2;) {
        if (times.size() == MAX_FRAMES) throw Exception("The saves never came to rest.");
        const auto start = std::chrono::steady_clock::now();
        Engine::FrameLoop::Step(1.f / FRAMES_PER_SECOND);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        freeFrames = isBusy() ? 0 : freeFrames + 1;
        std::this_thread::sleep_until(due += PERIOD);
    }
    return times;
}

/// Whether a start-up, a flush or a sign-in holds the saves.
bool AreSavesBusy() {
    return !GameMeta::SyncGuard::TryTake();
}

/// Earns a coin at a time, in urgent batches of 64 that a flush takes at once, frame by frame, until the saves rest.
void EarnInBatches(GameRun& run, int coins) {
    for (int earned = 0; earned < coins;) {
        const int batch = std::min(coins - earned, GameMeta::LocalGameHandler::MAX_EVENTS_STORED);
        for (int coin = 1; coin < batch; ++coin) GameRun::Earn(1);
        GameRun::EarnUrgently(1);
        run.Settle();
        earned += batch;
    }
}

constexpr int SENT_LINES = 10'000;

/// A synced device has played long offline, `SENT_LINES` coins, whose lines wait in the online list: encrypted by the
/// backend's key where it was played in the run that signed in, as the backend went out of reach, and plain where a
/// later run played it. Then the first sign-in: the worst frame from its start until the saves rest, in milliseconds,
/// while the backend answers with its model, or without one, so that the device applies the lines itself.
double MeasureSignIn(bool isEncrypted, bool isAnsweredWithModel) {
    TestBackend backend;
    const TempDirectory folder;
    {
        GameRun run(folder.GetPath(), &backend);
        run.Start().SignIn();
        GameRun::EarnUrgently(1);
        run.Settle();
        if (isEncrypted) {
            backend.SetTamper([](TestServer::Reply& reply) { reply = {.status = 500}; });
            EarnInBatches(run, SENT_LINES);
        }
    }
    if (!isEncrypted) {
        GameRun run(folder.GetPath(), &backend);
        run.Start();
        EarnInBatches(run, SENT_LINES);
    }
    backend.SetTamper({});
    backend.AnswerSignInsAsSyncs(!isAnsweredWithModel);

    GameRun run(folder.GetPath(), &backend);
    run.Start();
    const bool isEncryptedListed = !GameRun::Read("OnlineCache.list").value_or("").starts_with('{');
    bool isHeard = false;
    const Subscription heard =
        GameMeta::AuthManager::ANON_SIGN_IN_EVENT().SubscribeScoped([&isHeard](const auto&) { isHeard = true; });
    GameMeta::AuthManager::InitializeAuthenticationAndAnonSignIn();
    std::vector<double> times = StepWhile([&isHeard] { return !isHeard || AreSavesBusy(); });
    // Else the row would time another list than it names, or play that is lost.
    const int all = SENT_LINES + 1;
    if (isEncryptedListed != isEncrypted || !run.handler->IsOnline() || GameRun::Earned() != all ||
        GameRun::Earned(*backend.GetAccount().model) != all || !run.log.Errors().empty()) {
        throw Exception("The sign-in did not take the play as the row says.");
    }
    return std::ranges::max(times);
}

constexpr int FOLDED_LINES = 100'000;

/// A synced device whose offline commits have folded `FOLDED_LINES` lines since its last sign-in commits a batch of 64:
/// the time from the frame that sends its urgent event until the saves rest, in milliseconds by the wall clock. The
/// frames follow each other without a pause, so that the row times the commit's work and not the frames that its
/// steps wait for.
double MeasureFoldingCommit() {
    TestBackend backend;
    const TempDirectory folder;
    std::string synced;
    {
        GameRun run(folder.GetPath(), &backend);
        run.Start().SignIn();
        synced = GameRun::Read("OnlineCache.model").value();
    }
    // As long offline play leaves them: each line in the online list and among the folded ones, and the offline model
    // holding their events.
    std::string lines;
    for (int coin = 0; coin < FOLDED_LINES; ++coin) {
        Ostrevan::ChangeResourceEvent event(SampleRules::COINS, 1, Ostrevan::EventPriority::Passive);
        event.SetIndex(coin % GameMeta::LocalGameHandler::MAX_EVENTS_STORED);
        lines += GameMeta::MetaJson::Write(event) + '\n';
    }
    auto model = GameMeta::MetaJson::ReadModel(synced);
    model->InventoryGameModel.Resources->Values[0].Count += FOLDED_LINES;
    // Synced, as files written long before are: else the commit's own sync would write them out.
    File::ReplaceAtomically(folder / "cache/OnlineCache.list", lines);
    File::ReplaceAtomically(folder / "cache/OfflineCache.list.folded", lines);
    File::ReplaceAtomically(folder / "cache/OfflineCache.model", GameMeta::MetaJson::Write(*model));

    GameRun run(folder.GetPath(), &backend);
    run.Start();
    constexpr int BATCH = GameMeta::LocalGameHandler::MAX_EVENTS_STORED;
    for (int coin = 1; coin < BATCH; ++coin) GameRun::Earn(1);
    const auto start = std::chrono::steady_clock::now();
    GameRun::EarnUrgently(1);
    for (bool isStepped = false; !isStepped || AreSavesBusy(); isStepped = true) {
        if (std::chrono::steady_clock::now() - start > std::chrono::minutes(1)) {
            throw Exception("The saves never came to rest.");
        }
        Engine::FrameLoop::Step(1.f / FRAMES_PER_SECOND);
    }
    const double time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const size_t folded = std::ranges::count(GameRun::Read("OfflineCache.list.folded").value_or(""), '\n');
    if (GameRun::Earned() != FOLDED_LINES + BATCH || folded != FOLDED_LINES + BATCH || !run.log.Errors().empty()) {
        throw Exception("The commit did not fold the batch as the row says.");
    }
    return time;
}

}  // namespace

int main(int argc, char** argv) {
    return Bench::Run(argc, argv,
                      {{"saves/refused-mean", BUDGET_MS, [] { return Measured(Disk::Refusing).mean; }},
                       {"saves/refused-p99", BUDGET_MS, [] { return Measured(Disk::Refusing).p99; }},
                       {"saves/refused-worst", BUDGET_MS, [] { return Measured(Disk::Refusing).worst; }},
                       {"saves/taken-mean", BUDGET_MS, [] { return Measured(Disk::Taking).mean; }},
                       {"saves/taken-p99", BUDGET_MS, [] { return Measured(Disk::Taking).p99; }},
                       {"saves/taken-worst", BUDGET_MS, [] { return Measured(Disk::Taking).worst; }},
                       {"saves/busy-disk-worst", BUDGET_MS, [] { return Measured(Disk::Busy).worst; }},
                       {"saves/sign-in-plain", BUDGET_MS, [] { return MeasureSignIn(false, true); }},
                       {"saves/sign-in-encrypted", BUDGET_MS, [] { return MeasureSignIn(true, true); }},
                       {"saves/sign-in-applied", BUDGET_MS, [] { return MeasureSignIn(false, false); }},
                       {"saves/fold-commit", BUDGET_MS, MeasureFoldingCommit}});
}
