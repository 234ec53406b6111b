#pragma once

#include <optional>

#include "runtime/tasks/Cancellation.h"

/// Stops pending work: cancels a source and disposes it. Its callbacks run inside the call.
namespace Corvantis::CancellationTokenSourceExt {

/// Takes a copy, since a callback may destroy the source's owner.
void Trigger(CancellationTokenSource cts);

/// Also empties the variable, which may already be empty. A callback may empty or refill it meanwhile.
void Trigger(std::optional<CancellationTokenSource>& cts);

}  // namespace Corvantis::CancellationTokenSourceExt
