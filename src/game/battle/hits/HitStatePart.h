#pragma once

#include "corvantis/world/ArchetypesState.h"

namespace GameLogic {

// These two describe the latest tick's hits, until those of the next are applied.

struct DamageReceived {
    /// The source of the last hit, which may be gone.
    Corvantis::Entity lastHit;
    float totalDamage = 0;
};

struct DamageDealt {
    int count = 0;
};

/// Only forced hits reach an entity that has it.
struct Invulnerability {
    /// The seconds left.
    float duration = 0;
    /// The tick in which it was set, which does not count against it.
    uint32_t tick = 0;
};

/// Brings the stores of the hit components into a world.
class HitStatePart final : public Corvantis::WorldStatePart {
public:
    HitStatePart() {
        Corvantis::ArchetypesStateExt::RegisterArchetype<DamageReceived>(64);
        Corvantis::ArchetypesStateExt::RegisterArchetype<DamageDealt>(128);
        Corvantis::ArchetypesStateExt::RegisterArchetype<Invulnerability>(32);
    }
};

}  // namespace GameLogic
