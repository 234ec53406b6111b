#pragma once

#include "corvantis/world/Entity.h"
#include "engine/physics/Body.h"

namespace GameLogic {

using Corvantis::Entity;

/// The empty entity has slot 0 to itself: it shares its id with a living one.
[[nodiscard]] constexpr Engine::BodyId BodyIdOf(Entity entity) {
    return entity.IsEmpty() ? Engine::BodyId() : Engine::BodyId{entity.id + 1u, entity.generation};
}

[[nodiscard]] constexpr Entity EntityOf(Engine::BodyId body) {
    if (body.slot == 0) return Entity::EMPTY;
    return {static_cast<uint16_t>(body.slot - 1), static_cast<uint16_t>(body.generation)};
}

}  // namespace GameLogic
