#pragma once

#include <memory>

#include "runtime/tasks/Task.h"

namespace Infrastructure {

/// What stands for a state while a `StateMachine` is in it. A new one is made for every entry.
class IAsyncState {
public:
    virtual ~IAsyncState() = default;

    /// `token` is cancelled when the state is left, however long ago the enter ended: tie the state's work to it.
    virtual Task<> OnEnter(CancellationToken token) = 0;
    /// Called only once the enter has ended.
    virtual Task<> OnExit() = 0;
};

/// A state in which there is nothing to do.
class NullAsyncState final : public IAsyncState {
public:
    [[nodiscard]] static std::shared_ptr<NullAsyncState> Instance();

    Task<> OnEnter(CancellationToken) override { return {}; }
    Task<> OnExit() override { return {}; }
};

}  // namespace Infrastructure
