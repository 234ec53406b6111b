#pragma once

#include "corvantis/json/SerializationType.h"

namespace Infrastructure::JsonExtensions {

/// The one place that could have the cache files indented for debugging. The game leaves them as they are.
[[nodiscard]] constexpr Corvantis::SerializationType AddDebugIndent(Corvantis::SerializationType serializationType) {
    return serializationType;
}

}  // namespace Infrastructure::JsonExtensions
