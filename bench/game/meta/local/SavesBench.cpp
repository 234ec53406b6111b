#include <algorithm>
#include <chrono>
#include <csignal>
#include <numeric>
#include <optional>
#include <thread>

#include <sys/resource.h>

#include "engine/scene/FrameLoop.h"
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
FrameTimes MeasurePlay(bool isRefusing) {
    constexpr int FRAMES = 60 * FRAMES_PER_SECOND;
    constexpr auto PERIOD = std::chrono::nanoseconds(1'000'000'000 / FRAMES_PER_SECOND);
    const TempDirectory folder;
    GameRun run(folder.GetPath());
    run.Start();
    std::vector<double> times;
    {
        std::optional<RefusingDisk> disk;
        if (isRefusing) disk.emplace();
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

/// Each kind of disk is played once, for all of its rows.
const FrameTimes& Measured(bool isRefusing) {
    static std::optional<FrameTimes> refused;
    static std::optional<FrameTimes> taken;
    std::optional<FrameTimes>& measured = isRefusing ? refused : taken;
    if (!measured) measured = MeasurePlay(isRefusing);
    return *measured;
}

}  // namespace

int main(int argc, char** argv) {
    return Bench::Run(argc, argv,
                      {{"saves/refused-mean", BUDGET_MS, [] { return Measured(true).mean; }},
                       {"saves/refused-p99", BUDGET_MS, [] { return Measured(true).p99; }},
                       {"saves/refused-worst", BUDGET_MS, [] { return Measured(true).worst; }},
                       {"saves/taken-mean", BUDGET_MS, [] { return Measured(false).mean; }},
                       {"saves/taken-p99", BUDGET_MS, [] { return Measured(false).p99; }},
                       {"saves/taken-worst", BUDGET_MS, [] { return Measured(false).worst; }}});
}
