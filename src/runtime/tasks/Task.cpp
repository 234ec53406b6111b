/*
 * Runs the life of a task: a coroutine starts, parks on other tasks, and is settled once with a
 * result or an error. Settling resumes the waiters directly, so a chain of awaiting tasks unwinds
 * inside one call. Aborting goes in two steps, Abort to stop the coroutine and SettleAborted to
 * tell its waiters. WhenAll and AwaitUnlessCancelled build on this with small reporter tasks that
 * settle a shared outcome.
 */
#include "runtime/tasks/Task.h"

inline namespace Runtime {
namespace {

TaskStatus StatusOf(const std::exception_ptr& error) {
    if (!error) return TaskStatus::Succeeded;
    // Rethrowing is how the type behind an exception pointer is found out.
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelledException&) {
        return TaskStatus::Cancelled;
    } catch (...) {
        return TaskStatus::Faulted;
    }
}

/// Settles `outcome` when `task` fails, or when it is the last of `remaining` to succeed.
Task<> Report(TaskBase task, TaskCompletionSource<> outcome, std::shared_ptr<size_t> remaining) {
    try {
        co_await task;
    } catch (...) {
        // Reported below: waiters must not resume inside a handler.
    }
    if (task.Error()) {
        outcome.TrySetException(task.Error());
    } else if (--*remaining == 0) {
        outcome.TrySetResult();
    }
}

}  // namespace

namespace Detail {

void TaskState::ThrowUnlessSucceeded() const {
    if (IsPending()) throw InvalidOperationException("The task has not ended yet.");
    if (_error) std::rethrow_exception(_error);
}

void TaskState::Start(std::coroutine_handle<> frame) {
    _frame = frame;
    // A coroutine runs at once on creation, so it counts as running before its first wait.
    _isRunning = true;
}

bool TaskState::SuspendOn(TaskState& awaited) {
    // An aborted coroutine parks without joining any waiters, leaving its frame to be destroyed by
    // SettleAborted.
    if (!_isAborted) {
        if (!awaited.IsPending()) return false;
        awaited._waiters.push_back(weak_from_this());
    }
    _isRunning = false;
    return true;
}

void TaskState::Settle() {
    // A resumed waiter may drop the last handle to this task; this keeps the state alive until the
    // loop ends.
    const auto self = shared_from_this();
    _isRunning = false;
    DestroyFrame();
    _status = StatusOf(_error);
    for (const auto& weakWaiter : std::exchange(_waiters, {})) {
        if (const auto waiter = weakWaiter.lock()) waiter->Resume();
    }
}

void TaskState::Abort() {
    if (!IsPending()) return;
    _isAborted = true;
    // A running frame cannot be destroyed under its own feet, so it goes on to its next wait.
    if (!_isRunning) DestroyFrame();
}

void TaskState::SettleAborted() {
    if (!_isAborted || _isRunning || !IsPending()) return;
    SetError(std::make_exception_ptr(OperationCancelledException()));
    Settle();
}

void TaskState::Resume() {
    if (!_frame) return;
    _isRunning = true;
    _frame.resume();
    SettleAborted();
}

void TaskState::DestroyFrame() {
    // The member is cleared first, so destructors of the frame's locals that lead back here find
    // nothing to destroy twice.
    if (const auto frame = std::exchange(_frame, nullptr)) frame.destroy();
}

Task<> AwaitUnlessCancelled(TaskBase task, CancellationToken token) {
    const TaskCompletionSource<> outcome;
    const Subscription onCancel = token.Register([outcome] { outcome.TrySetCancelled(); });
    // Holding the reporter keeps it waiting on the task. Once either side settles the outcome,
    // this frame ends and drops both it and the subscription.
    const Task<> reporter = Report(std::move(task), outcome, std::make_shared<size_t>(1));
    co_await outcome.GetTask();
}

}  // namespace Detail

Task<> WhenAll(std::vector<TaskBase> tasks) {
    if (tasks.empty()) co_return;
    const TaskCompletionSource<> outcome;
    const auto remaining = std::make_shared<size_t>(tasks.size());

    std::vector<Task<>> reporters;
    // The count starts at the full size, so tasks that have already succeeded cannot bring it to
    // zero before the last one is counted.
    for (const TaskBase& task : tasks) reporters.push_back(Report(task, outcome, remaining));
    co_await outcome.GetTask();
}

Task<bool> SuppressCancellation(TaskBase task) {
    try {
        co_await task;
    } catch (const OperationCancelledException&) {
        co_return true;
    }
    co_return false;
}

}  // namespace Runtime
