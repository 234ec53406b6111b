#pragma once

#include <chrono>

namespace Engine {

/// While it lives, Ctrl-C and SIGTERM only ask for the end, so that the game can shut down in order. Signals that come
/// while it does let it finish, also once this has gone; one that comes `GRACE` after the first or later kills the
/// game, in case its quit hangs. One at a time.
class QuitSignals {
public:
    /// A quit from a battle takes about 0.4 s, and a few times that on a busy machine. Signals in a burst are one
    /// request: `timeout` sends one to the game and another to its process group, and a person who presses Ctrl-C again
    /// at once only means it. Someone who still does after this long sees a game that hangs, and the saves outlast a
    /// kill.
    static constexpr std::chrono::seconds GRACE{3};

    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    ~QuitSignals();

    [[nodiscard]] bool HasArrived() const;
};

}  // namespace Engine
