#pragma once

#include "engine/ui/core/RectTransform.h"
#include "runtime/tasks/Task.h"

namespace Infrastructure::RectTransformExt {

/// Switches the rect's object off and on and lays it out: now, and again after a delay in game time, followed by the
/// callback. If the rect is gone by then, it just ends.
Task<> ForceRebuildAsync(Engine::Handle<Engine::RectTransform> rect, int delayMs = 10, Action callback = {});

/// The same, left to run by itself.
void ForceRebuild(Engine::RectTransform& rect, int delayMs = 10, Action callback = {});

}  // namespace Infrastructure::RectTransformExt
