#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "runtime/tasks/Task.h"

namespace Engine {

/// A load of the asset service, of any result type. Copies are the same handle: it is valid until one of them is
/// released. A default one is not valid.
class AssetOperation {
public:
    AssetOperation() = default;

    [[nodiscard]] bool IsValid() const { return _state && !_state->isReleased; }
    /// Throws when it is not valid. A load that is still under way ends as it would have.
    void Release() const;

    // These throw when it is not valid.
    [[nodiscard]] TaskStatus Status() const { return Completion().Status(); }
    [[nodiscard]] bool IsDone() const { return Completion().IsCompleted(); }
    [[nodiscard]] std::exception_ptr Error() const { return Completion().Error(); }
    /// Any number may await it; it throws the load's error.
    [[nodiscard]] TaskBase Completion() const;

    bool operator==(const AssetOperation&) const = default;

protected:
    AssetOperation(TaskBase task, Action onRelease);

    void CheckValid() const;

private:
    struct State {
        TaskBase task;
        Action onRelease;
        bool isReleased = false;
    };

    std::shared_ptr<State> _state;
};

template <class T>
class AssetHandle : public AssetOperation {
public:
    using ResultType = T;

    AssetHandle() = default;
    explicit AssetHandle(Task<T> task, Action onRelease = {})
        : AssetOperation(task, std::move(onRelease)), _task(std::move(task)) {}

    /// One that has already succeeded.
    [[nodiscard]] static AssetHandle Completed(T value) { return AssetHandle(TaskFromResult(std::move(value))); }

    [[nodiscard]] Task<T> GetTask() const {
        CheckValid();
        return _task;
    }
    /// Throws unless it has succeeded.
    [[nodiscard]] T Result() const { return GetTask().Result(); }

    /// A handle for what `next` makes of the result. Releasing it releases this one too.
    template <class Next, class Made = std::invoke_result_t<Next&, T>>
    [[nodiscard]] AssetHandle<Made> Then(Next next) const {
        return AssetHandle<Made>(Continue<Made>(GetTask(), std::move(next)), [first = AssetOperation(*this)] {
            if (first.IsValid()) first.Release();
        });
    }

private:
    template <class Made, class Next>
    static Task<Made> Continue(Task<T> first, Next next) {
        co_return next(co_await first);
    }

    Task<T> _task;
};

}  // namespace Engine
