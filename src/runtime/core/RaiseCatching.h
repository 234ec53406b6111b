#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Log.h"

inline namespace Runtime {

/// Raises an event so that a handler's exception is logged, and the other handlers still run.
template <class... Args>
void RaiseCatching(const Event<Args...>& event, std::type_identity_t<Args>... args) {
    event.ForEach([&](const auto& call) { Log::Catching([&] { call(args...); }); });
}

}  // namespace Runtime
