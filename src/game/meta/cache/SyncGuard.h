#pragma once

#include <memory>

#include "runtime/tasks/Task.h"

namespace GameMeta {

/// The sole right to the saves. A start-up, a flush and a sign-in each hold it across all their waits, so that no event
/// is appended to a list that is about to be emptied. Unlike a busy counter it keeps out other tasks of the main
/// thread, and waiting for it never blocks a frame. It is not re-entrant.
class [[nodiscard]] SyncGuard {
public:
    /// The result tests false when somebody holds it.
    static SyncGuard TryTake();
    /// Tries at once, and then at the start of each frame.
    static Task<SyncGuard> Take();

    SyncGuard(SyncGuard&&) noexcept = default;
    ~SyncGuard();

    explicit operator bool() const { return _isHeld != nullptr; }

private:
    explicit SyncGuard(std::shared_ptr<bool> isHeld) : _isHeld(std::move(isHeld)) {}

    /// Shared, because a task that holds the guard may outlive the process-wide state.
    std::shared_ptr<bool> _isHeld;
};

}  // namespace GameMeta
