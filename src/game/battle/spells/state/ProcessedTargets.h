#pragma once

#include "corvantis/collections/SimpleList.h"
#include "corvantis/world/Entity.h"

namespace GameLogic {

using Corvantis::Entity;

/// The targets that one spell has chosen so far, on pooled storage.
/// A target is forgotten when its id's next owner is chosen, so a spell that lasts all battle does not hoard the dead.
class ProcessedTargets {
public:
    [[nodiscard]] bool IsEmpty() const { return _targets.Count() == 0; }
    [[nodiscard]] bool Contains(Entity target) const;

    void Add(Entity target);

private:
    [[nodiscard]] int PlaceOf(Entity target) const;

    Corvantis::SimpleList<Entity> _targets;  // by ascending id
};

}  // namespace GameLogic
