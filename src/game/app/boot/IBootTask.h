#pragma once

#include "runtime/tasks/Task.h"

namespace Game {

/// One step of the start-up, listed in the `Bootstrap` of the first scene. The tasks run one after another.
class IBootTask {
public:
    virtual ~IBootTask() = default;

    virtual Task<> RunAsync(CancellationToken token) = 0;
    /// Undoes the run, at shutdown, latest task first. It is not called unless the run ended well.
    virtual void Dispose() {}
};

/// A step that follows the boot tasks, once there is a model and a first state: it makes one of each registered kind of
/// some extension point.
class IInstaller {
public:
    virtual ~IInstaller() = default;

    virtual void Install() = 0;
    /// At shutdown, before a running battle ends.
    virtual void Dispose() {}
};

}  // namespace Game
