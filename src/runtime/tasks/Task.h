#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/core/Exception.h"
#include "runtime/tasks/Cancellation.h"

inline namespace Runtime {

enum class TaskStatus { Pending, Succeeded, Faulted, Cancelled };

template <class T = void>
class Task;

namespace Detail {

/// What the handles of one task share: its outcome, its waiters, and the coroutine frame, which it owns.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    ~TaskState() { DestroyFrame(); }

    [[nodiscard]] TaskStatus Status() const { return _status; }
    [[nodiscard]] bool IsPending() const { return _status == TaskStatus::Pending; }
    [[nodiscard]] const std::exception_ptr& Error() const { return _error; }
    void ThrowUnlessSucceeded() const;

    void Start(std::coroutine_handle<> frame);
    /// Parks this coroutine until `awaited` settles. False when it may go straight on.
    bool SuspendOn(TaskState& awaited);
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    /// Frees the frame, publishes the outcome and resumes the waiters.
    void Settle();

    /// Stops the coroutine where it waits; one that is running stops at its next wait.
    void Abort();
    /// Tells the waiters of an aborted task that it was cancelled.
    void SettleAborted();

private:
    void Resume();
    void DestroyFrame();

    std::coroutine_handle<> _frame;
    std::vector<std::weak_ptr<TaskState>> _waiters;
    std::exception_ptr _error;
    TaskStatus _status = TaskStatus::Pending;
    bool _isRunning = false;
    bool _isAborted = false;
};

template <class T>
struct TaskStateOf : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

struct PromiseBase {
    struct FinalAwaiter : std::suspend_always {
        TaskState* state;

        void await_suspend(std::coroutine_handle<>) const noexcept { state->Settle(); }
    };

    TaskState* state = nullptr;

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {{}, state}; }
    void unhandled_exception() const { state->SetError(std::current_exception()); }
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) const { static_cast<TaskStateOf<T>*>(state)->value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() const {}
};

}  // namespace Detail

/// A task of any result type.
class [[nodiscard]] TaskBase {
public:
    [[nodiscard]] TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Succeeded; }
    /// True once it has ended, in whatever way.
    [[nodiscard]] bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    /// Null unless it failed or was cancelled.
    [[nodiscard]] std::exception_ptr Error() const { return _state ? _state->Error() : nullptr; }

    bool operator==(const TaskBase&) const = default;

    bool await_ready() const noexcept { return false; }
    template <std::derived_from<Detail::PromiseBase> Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) const {
        return _state && waiter.promise().state->SuspendOn(*_state);
    }
    void await_resume() const {
        if (_state) _state->ThrowUnlessSucceeded();
    }

protected:
    friend class TaskScope;

    std::shared_ptr<Detail::TaskState> _state;
};

/// A handle to work on the main thread. A coroutine that returns one runs at once, up to its first wait; when it ends,
/// those who await it (there may be many) resume inside that call. A default `Task<>` has already succeeded.
///
/// **The handles own the work.** When the last one is dropped, the coroutine is destroyed where it waits: its locals'
/// destructors run, nothing else does, and the tasks that only it was awaiting go with it. So await a task, keep it in
/// a member, or give it to a `TaskScope`.
///
/// Take coroutine parameters by value, and never make a capturing lambda a coroutine.
template <class T>
class [[nodiscard]] Task : public TaskBase {
public:
    struct promise_type : Detail::Promise<T> {
        Task get_return_object() {
            Task task = Task::Pending();
            this->state = task._state.get();
            this->state->Start(std::coroutine_handle<promise_type>::from_promise(*this));
            return task;
        }
    };

    Task() = default;

    /// The value of a task that has succeeded; otherwise throws its error. A move-only value can be taken only once.
    T Result() const {
        TaskBase::await_resume();
        if constexpr (!std::is_void_v<T>) {
            auto& value = *static_cast<Detail::TaskStateOf<T>&>(Require(_state, "task")).value;
            if constexpr (std::is_copy_constructible_v<T>) {
                return value;
            } else {
                return std::move(value);
            }
        }
    }

    T await_resume() const { return Result(); }

private:
    template <class>
    friend class TaskCompletionSource;

    static Task Pending() {
        Task task;
        task._state = std::make_shared<Detail::TaskStateOf<T>>();
        return task;
    }
};

/// Makes a task out of a callback. The first outcome wins; its waiters resume inside the call that sets it, and may
/// destroy the source. Copies are the same source.
template <class T = void>
class TaskCompletionSource {
public:
    [[nodiscard]] Task<T> GetTask() const { return _task; }

    template <class... Value>
        requires(sizeof...(Value) == (std::is_void_v<T> ? 0 : 1))
    bool TrySetResult(Value&&... value) const {
        if (_task.IsCompleted()) return false;
        static_cast<Detail::TaskStateOf<T>&>(*_task._state).value.emplace(std::forward<Value>(value)...);
        _task._state->Settle();
        return true;
    }

    bool TrySetException(std::exception_ptr error) const {
        if (_task.IsCompleted()) return false;
        _task._state->SetError(std::move(error));
        _task._state->Settle();
        return true;
    }

    bool TrySetCancelled() const { return TrySetException(std::make_exception_ptr(OperationCancelledException())); }

private:
    Task<T> _task = Task<T>::Pending();
};

template <class T>
Task<T> TaskFromResult(T value) {
    co_return std::move(value);
}

/// Ends when all have succeeded, or as soon as one fails or is cancelled. In that case the others go on only if
/// somebody else still holds them.
Task<> WhenAll(std::vector<TaskBase> tasks);

template <class T>
Task<> WhenAll(const std::vector<Task<T>>& tasks) {
    return WhenAll(std::vector<TaskBase>(tasks.begin(), tasks.end()));
}

/// True when `task` was cancelled, false when it succeeded. A failure passes through.
Task<bool> SuppressCancellation(TaskBase task);

namespace Detail {
Task<> AwaitUnlessCancelled(TaskBase task, CancellationToken token);
}

/// The outcome of `task`, unless `token` is cancelled first: then it ends cancelled, inside `Cancel`.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    co_await Detail::AwaitUnlessCancelled(task, std::move(token));
    co_return task.Result();
}

}  // namespace Runtime
