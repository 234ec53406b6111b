#pragma once

#include "engine/tween/Tween.h"

namespace Generic::TweenExt {

/// Kills a tween that is still active, after completing it if asked to.
inline void KillSafe(const Engine::Tween& tween, bool complete = false) {
    if (tween.IsActive()) tween.Kill(complete);
}

}  // namespace Generic::TweenExt
