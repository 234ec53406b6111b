#include "engine/desktop/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace Engine {
namespace {

constexpr int SIGNALS[] = {SIGINT, SIGTERM};

/// No `Static`: a handler runs on any thread, at any moment, and may touch nothing else.
std::atomic<bool> hasArrived = false;

}  // namespace

QuitSignals::QuitSignals() {
    hasArrived = false;
    struct sigaction action{};
    action.sa_handler = [](int) { hasArrived = true; };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : SIGNALS) sigaction(signal, &action, nullptr);
}

QuitSignals::~QuitSignals() {
    for (const int signal : SIGNALS) std::signal(signal, SIG_DFL);
}

bool QuitSignals::HasArrived() const {
    return hasArrived;
}

}  // namespace Engine
