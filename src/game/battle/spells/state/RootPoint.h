#pragma once

#include "corvantis/world/Entity.h"
#include "runtime/core/Enum.h"

namespace GameLogic {

/// Where a spell looks or casts from.
enum class RootPoint {
    /// Its owner.
    Character,
    /// The spell itself, which is the source of all that it casts.
    Source,
    /// The origin.
    World,
};
REFLECT_ENUM(RootPoint, Character, Source, World)

/// The entity that stands at that point, or the empty one when it is gone. Throws for a value without a name.
[[nodiscard]] Corvantis::Entity FindRoot(RootPoint rootPoint, Corvantis::Entity character, Corvantis::Entity spell);

}  // namespace GameLogic
