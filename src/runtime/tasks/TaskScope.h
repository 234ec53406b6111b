#pragma once

#include <vector>

#include "runtime/tasks/Task.h"

inline namespace Runtime {

/// Owns tasks that nobody has to await. It logs their failures, and stops them when it is cleared or destroyed, so that
/// they never outlive the object whose member it is. Declare it last, so that it goes first.
///
/// A stopped task runs only its locals' destructors; whoever awaits it sees it cancelled. One that destroys its own
/// owner runs on until its next wait, and must not touch the owner meanwhile.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { Clear(); }

    /// Lets the task run by itself.
    void Run(TaskBase task);

    /// Ties a task that is handed to a caller to this scope. Its failure is the caller's to see, and is not logged.
    template <class T>
    Task<T> Bind(Task<T> task) {
        Keep({.task = task});
        return task;
    }

    void Clear();

    [[nodiscard]] int PendingCount() const;

private:
    struct Entry {
        TaskBase task;
        TaskBase logger;
    };

    void Keep(Entry entry);

    std::vector<Entry> _entries;
};

/// Lets a task run that has no owner: it must keep alive, or guard, whatever it touches after a wait.
void Detach(TaskBase task);

}  // namespace Runtime
