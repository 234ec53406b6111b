#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "corvantis/world/Entity.h"
#include "runtime/core/Convert.h"

namespace GameLogic {

/// The few entities that something happened to in a tick, in the order in which it did. It keeps its storage.
/// Copy them out before a walk that may change stats or destroy entities.
class EntitySet {
public:
    using Entity = Corvantis::Entity;

    [[nodiscard]] int Count() const { return CountOf(_entities); }
    [[nodiscard]] bool Contains(Entity entity) const { return std::ranges::find(_entities, entity) != _entities.end(); }

    void Add(Entity entity) {
        if (!Contains(entity)) _entities.push_back(entity);
    }
    void Remove(Entity entity) { std::erase(_entities, entity); }
    void Clear() { _entities.clear(); }

    [[nodiscard]] auto begin() const { return _entities.begin(); }
    [[nodiscard]] auto end() const { return _entities.end(); }

private:
    std::vector<Entity> _entities;
};

}  // namespace GameLogic
