#include "engine/desktop/QuitSignals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>

namespace Engine {
namespace {

constexpr int SIGNALS[] = {SIGINT, SIGTERM};
constexpr int64_t NONE = -1;
constexpr int64_t GRACE_NANOSECONDS = std::chrono::nanoseconds(QuitSignals::GRACE).count();

/// When the first signal came, in nanoseconds of the monotonic clock, or `NONE`. No `Static`: a handler runs on any
/// thread, at any moment, and may touch nothing else.
std::atomic<int64_t> firstArrival = NONE;
static_assert(std::atomic<int64_t>::is_always_lock_free, "a handler may only use an atomic that takes no lock");

/// Calls only what a handler may: `clock_gettime`, `signal` and `raise` are safe in one.
void OnSignal(int signal) {
    const int callersErrno = errno;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const int64_t arrival = int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
    int64_t first = NONE;
    if (!firstArrival.compare_exchange_strong(first, arrival) && arrival - first >= GRACE_NANOSECONDS) {
        // Blocked until this handler returns, and then the default action ends the game.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    errno = callersErrno;
}

}  // namespace

QuitSignals::QuitSignals() {
    firstArrival = NONE;
    struct sigaction action{};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    for (const int signal : SIGNALS) sigaction(signal, &action, nullptr);
}

QuitSignals::~QuitSignals() {
    // The quit that a signal asked for goes on until the process ends, and a repeat should not cut it short there.
    if (HasArrived()) return;
    for (const int signal : SIGNALS) std::signal(signal, SIG_DFL);
}

bool QuitSignals::HasArrived() const {
    return firstArrival != NONE;
}

}  // namespace Engine
