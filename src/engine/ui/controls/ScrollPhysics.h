#pragma once

namespace Engine {

/// How scrolled content moves along one axis: it follows a finger, glides to a stop, and springs back at its ends.
struct ScrollPhysics {
    struct Motion {
        float position = 0;
        float velocity = 0;
    };

    /// Where the content may rest.
    float min = 0;
    float max = 0;
    /// How far it can be pulled beyond that; 0 stops it dead at the ends.
    float give = 0;
    /// The share of its velocity that is left after a second of gliding.
    float decelerationRate = 0;
    /// Roughly the seconds that springing back takes.
    float elasticity = 0;

    [[nodiscard]] float Clamp(float position) const;
    /// Where a finger that moves by `delta` takes it. Beyond an end it lags more and more.
    [[nodiscard]] float Drag(float position, float delta) const;
    /// Moves it on by itself. It comes to rest between the ends, with a velocity of exactly 0.
    [[nodiscard]] Motion Glide(Motion motion, float deltaTime) const;

    /// The velocity of a finger that moved `distance` in this frame, smoothed over the last few.
    [[nodiscard]] static float Track(float velocity, float distance, float deltaTime);
    /// One step of a spring that draws it to `target` without swinging, and ends exactly there.
    [[nodiscard]] static Motion Spring(Motion motion, float target, float elasticity, float deltaTime);
};

}  // namespace Engine
