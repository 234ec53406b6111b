#pragma once

#include <bitset>

#include "corvantis/world/EntitiesState.h"
#include "corvantis/world/WorldSystem.h"

namespace GameLogic {

struct SpellLocalSpace;

/// Moves and turns spells by their patterns, and then places those that follow something, parents first.
class SpellMovementSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;

private:
    void Place(Corvantis::Entity spell, SpellLocalSpace& space);

    std::bitset<Corvantis::EntitiesState::MAX_ENTITIES> _passedLocalSpaceBuffer;  // by entity id
};

}  // namespace GameLogic
