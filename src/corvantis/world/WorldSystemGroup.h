#pragma once

#include <memory>
#include <utility>

#include "corvantis/world/World.h"
#include "corvantis/world/WorldSystem.h"

namespace Corvantis {

/// Adds systems and further groups in its `Initialize`. Systems update in the order of adding, depth first.
class WorldSystemGroup : public WorldElement {
protected:
    WorldSystemGroup() = default;

    template <class TSystem>
    TSystem& AddSystem(std::unique_ptr<TSystem> system = std::make_unique<TSystem>()) {
        return GetWorld().AddSystem(std::move(system));
    }

    template <class TSystemGroup>
    TSystemGroup& AddSystemGroup(std::unique_ptr<TSystemGroup> group = std::make_unique<TSystemGroup>()) {
        return GetWorld().AddSystemGroup(std::move(group));
    }
};

}  // namespace Corvantis
