#pragma once

namespace Engine {

/// While it lives, Ctrl-C and SIGTERM only ask for the end, so that the game can shut down in order. The same signal a
/// second time kills it, in case it hangs. One at a time.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    ~QuitSignals();

    [[nodiscard]] bool HasArrived() const;
};

}  // namespace Engine
