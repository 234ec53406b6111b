#pragma once

#include "runtime/reflection/Reflect.h"

namespace GameLogic {

/// The tie between two neighbours in the squad: slack between its two distances, a spring outside them.
struct SquadSpring {
    float minDistance = 0;
    float maxDistance = 0;
    /// In hertz; 0 does not pull at all.
    float springFrequency = 0;
    /// The damping ratio: 1 settles fastest without swinging.
    float springDamping = 0;

    REFLECT(SquadSpring, (), minDistance, maxDistance, springFrequency, springDamping)
};

}  // namespace GameLogic
