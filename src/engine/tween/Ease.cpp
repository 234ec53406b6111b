/*
 * Shapes the progress of tweens from a few ease-in curves that run from 0 to 1. `Out` plays a
 * curve reversed and upside down, and `InOut` joins a half-sized curve to its `Out` form, so a new
 * family needs only its ease-in.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

using EaseIn = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

/// Overshoots by a tenth.
constexpr float BACK_OVERSHOOT = 1.70158f;

// Negative while `t` is below overshoot / (overshoot + 1), about 0.63 for `BACK_OVERSHOOT`, and 1
// at the end whatever the overshoot.
float BackBy(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Back(float t) {
    return BackBy(t, BACK_OVERSHOOT);
}

/// Squeezed into half the time, each half needs more to overshoot by a tenth as well.
float BackForInOut(float t) {
    return BackBy(t, BACK_OVERSHOOT * 1.525f);
}

float Out(EaseIn in, float t) {
    return 1 - in(1 - t);
}

// With `Quad`, 0.25 gives 0.5 * 0.5 / 2 = 0.125, and 0.75 gives (1 + 0.75) / 2 = 0.875.
float InOut(EaseIn in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : (1 + Out(in, 2 * t - 1)) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(BackForInOut, t);
    }
    return t;
}

}  // namespace Engine
