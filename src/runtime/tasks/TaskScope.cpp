#include "runtime/tasks/TaskScope.h"

#include <algorithm>

#include "runtime/core/Log.h"
#include "runtime/core/Static.h"

inline namespace Runtime {
namespace {

Task<> LogFailure(TaskBase task) {
    try {
        co_await task;
    } catch (const OperationCancelledException&) {
        // Asked for, so nothing to report.
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace

void TaskScope::Run(TaskBase task) {
    Keep({.task = task, .logger = LogFailure(task)});
}

void TaskScope::Clear() {
    const auto entries = std::exchange(_entries, {});
    // All stop before any waiter hears of it: the waiter may be another task of the same owner.
    for (const Entry& entry : entries) entry.task._state->Abort();
    for (const Entry& entry : entries) entry.task._state->SettleAborted();
}

int TaskScope::PendingCount() const {
    return static_cast<int>(std::ranges::count_if(_entries, [](const Entry& e) { return !e.task.IsCompleted(); }));
}

void TaskScope::Keep(Entry entry) {
    if (entry.task.IsCompleted()) return;
    std::erase_if(_entries, [](const Entry& e) { return e.task.IsCompleted() && e.logger.IsCompleted(); });
    _entries.push_back(std::move(entry));
}

void Detach(TaskBase task) {
    Static<TaskScope>().Run(std::move(task));
}

}  // namespace Runtime
