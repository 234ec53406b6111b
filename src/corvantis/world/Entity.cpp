/*
 * Creates entities through the current world's `EntitiesState`, throwing when there is none, and
 * formats handles as text.
 */
#include "corvantis/world/Entity.h"

#include <fmt/format.h>

#include "corvantis/world/EntitiesState.h"

namespace Corvantis {

Entity Entity::Create(std::string_view) {
    return ServiceLocator<EntitiesState>::Require().CreateEntity();
}

std::string Entity::ToString() const {
    return fmt::format("Entity Id: {} Gen: {}", id, generation);
}

}  // namespace Corvantis
