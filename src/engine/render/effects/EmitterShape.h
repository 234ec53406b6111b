#pragma once

#include "runtime/core/Math.h"
#include "runtime/reflection/Reflect.h"

inline namespace Runtime {
class Random;
}

namespace Engine {

/// Where particles are born, and which way they leave.
struct EmitterShape {
    enum class Kind {
        /// Anywhere inside, leaving outwards; with a radius of 0, a point.
        Sphere,
        /// Its upper half.
        Hemisphere,
        /// On the ground, leaving outwards along it.
        Circle,
        /// On the same circle, leaving upwards within `angle`.
        Cone,
        /// Anywhere within `size`, leaving upwards.
        Box,
    };
    REFLECT_NESTED_ENUM(Kind, Sphere, Hemisphere, Circle, Cone, Box)

    struct Sample {
        Vec3 position;
        Vec3 direction;
    };

    Kind kind = Kind::Sphere;
    float radius = 0;
    /// Only at the radius, instead of anywhere within it.
    bool edge = false;
    /// From the cone's axis to its side, in degrees.
    float angle = 25;
    Vec3 size{1};

    [[nodiscard]] Sample Draw(Random& random) const;

    REFLECT(EmitterShape, (), kind, radius, edge, angle, size)
};

}  // namespace Engine
