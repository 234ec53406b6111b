#pragma once

#include "corvantis/world/ArchetypesState.h"
#include "game/battle/physics/GameGroup.h"

namespace GameLogic {

struct GenericElement {
    GameGroupType gameGroup = GameGroupType::Default;
};

/// Brings the store of every entity's game group into a world.
class GenericStatePart final : public Corvantis::WorldStatePart {
public:
    GenericStatePart() { Corvantis::ArchetypesStateExt::RegisterArchetype<GenericElement>(CAPACITY); }

private:
    static constexpr int CAPACITY = 1024;
};

namespace GenericStatePartExt {

/// Adds the element when it is missing.
[[nodiscard]] inline GenericElement& GetGameGroup(Corvantis::Entity entity) {
    return Corvantis::ArchetypesStateExt::Get<GenericElement>(entity);
}

/// `Default` for an entity that never got a group.
[[nodiscard]] inline GenericElement ReadGameGroup(Corvantis::Entity entity) {
    return Corvantis::ArchetypesStateExt::Read<GenericElement>(entity);
}

}  // namespace GenericStatePartExt
}  // namespace GameLogic
