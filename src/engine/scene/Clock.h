#pragma once

#include <cstdint>

#include "runtime/core/Delegate.h"

namespace Engine::Internal {

/// What `Time` reads and the frame loop advances. Sums are doubles, so that hours of frames do not drift.
struct Clock {
    double time = 0;
    double unscaledTime = 0;
    /// How much of the scaled time the fixed steps have covered.
    double fixedTime = 0;
    int64_t frameCount = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    bool isInFixedStep = false;
    Delegate<double()> realtime;

    void BeginFrame(float realDeltaTime);
    /// Takes one fixed step if one is due.
    [[nodiscard]] bool TryBeginFixedStep();
};

}  // namespace Engine::Internal
