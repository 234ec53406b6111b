#include "engine/ui/controls/ScrollPhysics.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Math.h"

namespace Engine {
namespace {

constexpr float RESTING_SPEED = 4;
constexpr float RESTING_DISTANCE = 0.25f;
/// How much of a finger's movement the content follows just beyond an end.
constexpr float GRIP = 0.55f;

float Stretch(float pull, float give) {
    return pull * GRIP * give / (std::abs(pull) * GRIP + give);
}

float PullFor(float stretch, float give) {
    return stretch * give / (GRIP * std::max(give - std::abs(stretch), give / 100));
}

}  // namespace

float ScrollPhysics::Clamp(float position) const {
    return std::max(min, std::min(position, max));
}

float ScrollPhysics::Drag(float position, float delta) const {
    if (give <= 0) return Clamp(position + delta);
    // Worked out afresh from the position, since the owner of a list may move it in the middle of a drag.
    const float finger = Clamp(position) + PullFor(position - Clamp(position), give) + delta;
    return Clamp(finger) + Stretch(finger - Clamp(finger), give);
}

ScrollPhysics::Motion ScrollPhysics::Glide(Motion motion, float deltaTime) const {
    const float end = Clamp(motion.position);
    if (end != motion.position) return give > 0 ? Spring(motion, end, elasticity, deltaTime) : Motion{end, 0};

    const float velocity = motion.velocity * std::pow(decelerationRate, deltaTime);
    if (std::abs(velocity) < RESTING_SPEED) return {motion.position, 0};

    const float position = motion.position + velocity * deltaTime;
    if (give <= 0 && Clamp(position) != position) return {Clamp(position), 0};
    // A long frame must not carry it further out than a finger could.
    return {std::clamp(position, min - give / 4, max + give / 4), velocity};
}

float ScrollPhysics::Track(float velocity, float distance, float deltaTime) {
    constexpr float MEMORY = 0.04f;
    return deltaTime > 0 ? Lerp(distance / deltaTime, velocity, std::exp(-deltaTime / MEMORY)) : velocity;
}

ScrollPhysics::Motion ScrollPhysics::Spring(Motion motion, float target, float elasticity, float deltaTime) {
    if (elasticity <= 0) return {target, 0};

    // The exact solution of a critically damped spring, so that the frame rate does not show.
    const float frequency = 5 / elasticity;
    const float offset = motion.position - target;
    const float drift = (motion.velocity + frequency * offset) * deltaTime;
    const float decay = std::exp(-frequency * deltaTime);
    const Motion next{target + (offset + drift) * decay, (motion.velocity - frequency * drift) * decay};

    const bool rests = std::abs(next.position - target) < RESTING_DISTANCE && std::abs(next.velocity) < RESTING_SPEED;
    return rests ? Motion{target, 0} : next;
}

}  // namespace Engine
