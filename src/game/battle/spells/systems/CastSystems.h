#pragma once

#include "corvantis/world/WorldSystem.h"

namespace GameLogic {

/// Runs the cast moments that are due, several in one update if need be.
/// A series whose spell has died gets this one last pass, which is how a spell casts on its own death.
class CastSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;
};

/// Lets the bodies of living spells hit what they touch.
class SpellRepresentationCastSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;
};

}  // namespace GameLogic
