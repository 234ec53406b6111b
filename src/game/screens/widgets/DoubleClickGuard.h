#pragma once

#include <optional>

#include "engine/scene/Time.h"

namespace GameUI {

/// For a button that spends something and stays where it is: it makes a double click count once.
class DoubleClickGuard {
public:
    /// In unscaled seconds.
    static constexpr float INTERVAL = 0.35f;

    /// False for a click that comes too soon after the last one that it let through.
    [[nodiscard]] bool TryPass() {
        const float now = Engine::Time::UnscaledTime();
        if (_lastPass && now - *_lastPass < INTERVAL) return false;
        _lastPass = now;
        return true;
    }

private:
    std::optional<float> _lastPass;
};

}  // namespace GameUI
