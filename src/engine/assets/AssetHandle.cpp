/*
 * Keeps the state that all copies of a handle share, and checks that it is valid before each use.
 */
#include "engine/assets/AssetHandle.h"

namespace Engine {

AssetOperation::AssetOperation(TaskBase task, Action onRelease)
    : _state(std::make_shared<State>(State{std::move(task), std::move(onRelease)})) {}

void AssetOperation::Release() const {
    CheckValid();
    // Set before the callback runs, which therefore already finds the handle invalid and cannot
    // release it twice.
    _state->isReleased = true;
    std::exchange(_state->onRelease, {}).TryInvoke();
}

TaskBase AssetOperation::Completion() const {
    CheckValid();
    return _state->task;
}

void AssetOperation::CheckValid() const {
    if (!IsValid()) throw InvalidOperationException("The asset handle is empty or was released.");
}

}  // namespace Engine
