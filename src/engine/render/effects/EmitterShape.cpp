/*
 * Turns random numbers into a birth place and a unit direction. Round shapes use them as angle,
 * height and distance from the centre, a box as its three axes.
 */
#include "engine/render/effects/EmitterShape.h"

#include "runtime/core/Random.h"

namespace Engine {

EmitterShape::Sample EmitterShape::Draw(Random& random) const {
    constexpr Vec3 UP{0, 1, 0};
    const float around = random.Value();
    const float along = random.Value();
    // With `edge` one number fewer is drawn, which shifts the sequence for later particles.
    const float outwards = edge ? 1 : random.Value();

    const float turn = around * 2 * std::numbers::pi_v<float>;
    const Vec3 level(std::cos(turn), 0, std::sin(turn));
    // Heights drawn evenly cover a sphere evenly.
    const auto rising = [&](float lowest) {
        const float height = Lerp(lowest, 1.f, along);
        return level * std::sqrt(std::max(1 - height * height, 0.f)) + UP * height;
    };

    switch (kind) {
        case Kind::Sphere:
        case Kind::Hemisphere: {
            const Vec3 direction = rising(kind == Kind::Sphere ? -1 : 0);
            // Half the radius holds an eighth of the volume, and cbrt(0.125) = 0.5, so the ball
            // fills evenly.
            return {direction * radius * std::cbrt(outwards), direction};
        }
        // Half the radius holds a quarter of the disc, hence the square root.
        case Kind::Circle: return {level * radius * std::sqrt(outwards), level};
        // At 25 degrees heights run from about 0.906 to 1, which bounds the tilt.
        case Kind::Cone: return {level * radius * std::sqrt(outwards), rising(std::cos(glm::radians(angle)))};
        case Kind::Box: return {(Vec3(around, along, outwards) - 0.5f) * size, UP};
    }
    return {};
}

}  // namespace Engine
