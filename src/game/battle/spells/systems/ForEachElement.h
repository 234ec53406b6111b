#pragma once

#include "corvantis/world/Archetype.h"
#include "corvantis/world/DestroyStatePart.h"

namespace GameLogic {

/// Visits each entity that has the component now; those that get it meanwhile wait for the next update.
/// The component stays where it is during the visit, since entities go only in the destroy step.
template <class Component>
void ForEachElement(std::invocable<Corvantis::Entity, Component&> auto visit) {
    auto& store = Corvantis::ServiceLocator<Corvantis::Archetype<Component>>::Require();
    const auto& elements = store.Elements();
    for (int slot = 0, count = store.Count(); slot < count; ++slot) visit(elements[slot].entity, elements[slot].value);
}

/// The same without the entities that are about to be destroyed.
template <class Component>
void ForEachLastingElement(std::invocable<Corvantis::Entity, Component&> auto visit) {
    const auto& destroyState = Corvantis::ServiceLocator<Corvantis::DestroyStatePart>::Require();
    ForEachElement<Component>([&](Corvantis::Entity entity, Component& component) {
        if (!destroyState.HasDestroyRequest(entity)) visit(entity, component);
    });
}

}  // namespace GameLogic
