#pragma once

#include "runtime/tasks/Scheduler.h"

/// Drives the scheduler until the task ends, and returns its result or throws its error. For tests without a frame
/// loop.
template <class T>
T Await(const Task<T>& task, float deltaTime = 0.1f, int maxUpdates = 1000) {
    for (int i = 0; i < maxUpdates && !task.IsCompleted(); ++i) {
        Scheduler::WaitForBackgroundWork();
        Scheduler::Update(deltaTime);
        Scheduler::FinishFrame();
    }
    return task.Result();
}
