#pragma once

#include "corvantis/world/WorldSystemGroup.h"

namespace GameLogic {

/// Runs every spell. It belongs after the physics step, whose bodies it queries, and before the hits and the destroy
/// step, which carry out what it asks for in the same update. It needs the parts of `SpellStateParts.h`.
class SpellSystemGroup final : public Corvantis::WorldSystemGroup {
public:
    void Initialize() override;
};

}  // namespace GameLogic
