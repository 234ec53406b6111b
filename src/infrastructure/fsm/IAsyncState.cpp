/*
 * Hands out one shared `NullAsyncState`, made on first demand; sharing works because it holds no
 * data.
 */
#include "infrastructure/fsm/IAsyncState.h"

#include "runtime/core/Static.h"

namespace Infrastructure {

std::shared_ptr<NullAsyncState> NullAsyncState::Instance() {
    auto& instance = Static<std::shared_ptr<NullAsyncState>>();
    if (!instance) instance = std::make_shared<NullAsyncState>();
    return instance;
}

}  // namespace Infrastructure
