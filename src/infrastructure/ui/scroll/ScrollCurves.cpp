/*
 * Computes scroll positions for a choice of easing curves. EvaluateScrollCurve turns the two end
 * points into a signed distance, Travelled picks the formula for the type, and the start is added
 * back last. The spring, bounce and elastic shapes have helpers of their own. Nothing is stored
 * between calls, so a result depends on the arguments alone.
 */
#include "infrastructure/ui/scroll/ScrollCurves.h"

#include <cmath>
#include <numbers>

#include "runtime/core/Math.h"

// Each curve gives the distance travelled out of `d`. They scale by `d` inside their products rather than afterwards,
// which rounds differently from the tween library's unit curves; keep the order, or moves change their positions.
namespace Infrastructure {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float OVERSHOOT = 1.70158f;
constexpr float IN_OUT_OVERSHOOT = 2.5949094f;

float Spring(float d, float t) {
    // The power needs t to be at most 1, as a negative base would give NaN; hence the clamp in
    // Travelled. At t = 1 the wobble vanishes and the result is exactly d.
    const float wobble = std::pow(1 - t, 2.2f) * std::sin(t * PI * (t * (t * (t * 2.5f)) + 0.2f));
    return d * (((1 - t) * 1.2f + 1) * (t + wobble));
}

float OutBounce(float d, float t) {
    // Each hop is a parabola whose lowest point is at w = 0, at the share `floor` of the way. For
    // d = 100 and t = 0.5, w is about -0.045 and the result about 76.6.
    const auto hop = [d](float w, float floor) { return d * (w * (w * 7.5625f) + floor); };
    if (t < 0.36363637f) return hop(t, 0);
    if (t < 0.72727275f) return hop(t - 0.54545456f, 0.75f);
    if (t < 0.90909094f) return hop(t - 0.8181818f, 0.9375f);
    return hop(t - 0.95454544f, 0.984375f);
}

/// The swing that builds up towards x = 0, and the one that dies down after it.
float SwingIn(float d, float x) {
    // The shift of 0.075 is a quarter of the period 0.3, so the sine is 1 at x = 0 and the swing
    // ends on d. SwingOut starts from -d there, which puts d + SwingOut at 0.
    return d * std::exp2(x * 10) * std::sin((x - 0.075f) * (-2 * PI) / 0.3f);
}
float SwingOut(float d, float x) {
    return d * std::exp2(x * -10) * std::sin((x - 0.075f) * (2 * PI) / 0.3f);
}

float Elastic(ScrollTweenType type, float d, float t) {
    // Both ends are returned exactly, because the swings have not quite died down there and would
    // miss by up to d / 2048.
    if (t == 0) return 0;
    if (t == 1) return d;
    if (type == ScrollTweenType::easeInElastic) return SwingIn(d, t - 1);
    if (type == ScrollTweenType::easeOutElastic) return d + SwingOut(d, t);
    // Here x runs from -1 to 1, and the halved swings meet at d / 2 when x is 0.
    const float x = t + t - 1;
    return x < 0 ? SwingIn(d, x) * 0.5f : d + SwingOut(d, x) * 0.5f;
}

float Travelled(ScrollTweenType type, float d, float t) {
    const float v = t - 1;
    // An in-out curve covers half the way, `h`, twice: `u` runs from 0 to 1 in the first half, `w` from -1 to 0 in the
    // second.
    const float h = d * 0.5f;
    const float u = t + t;
    const float w = u - 2;
    // Counts from 0 to 1 in the second half. For easeInOutQuad with d = 100 and t = 0.75, x is 0.5
    // and the result 87.5.
    const float x = u - 1;
    const bool first = u < 1;

    switch (type) {
        using enum ScrollTweenType;
        case immediate: return d;
        case linear: return d * Clamp01(t);
        case spring: return Spring(d, Clamp01(t));
        case easeInQuad: return d * t * t;
        case easeOutQuad: return -(d * t * (t - 2));
        case easeInOutQuad: return first ? u * (h * u) : -h * (x * (x - 2) - 1);
        case easeInCubic: return d * t * t * t;
        case easeOutCubic: return d * (v * (v * v) + 1);
        case easeInOutCubic: return first ? u * (u * (h * u)) : h * (w * (w * w) + 2);
        case easeInQuart: return d * t * t * t * t;
        case easeOutQuart: return -(d * (v * (v * (v * v)) - 1));
        case easeInOutQuart: return first ? u * (u * (u * (h * u))) : -h * (w * (w * (w * w)) - 2);
        case easeInQuint: return d * t * t * t * t * t;
        case easeOutQuint: return d * (v * (v * (v * (v * v))) + 1);
        case easeInOutQuint: return first ? u * (u * (u * (u * (h * u)))) : h * (w * (w * (w * (w * w))) + 2);
        case easeInSine: return d - d * std::cos(t * (PI / 2));
        case easeOutSine: return d * std::sin(t * (PI / 2));
        case easeInOutSine: return -h * (std::cos(t * PI) - 1);
        case easeInExpo: return d * std::exp2(v * 10);
        case easeOutExpo: return d * (1 - std::exp2(t * -10));
        case easeInOutExpo: return first ? h * std::exp2(x * 10) : h * (2 - std::exp2(x * -10));
        // A t above 1 makes the root's argument negative and the result NaN, so t has to stay
        // within its range here.
        case easeInCirc: return -(d * (std::sqrt(1 - t * t) - 1));
        case easeOutCirc: return d * std::sqrt(1 - v * v);
        case easeInOutCirc: return first ? -h * (std::sqrt(1 - u * u) - 1) : h * (std::sqrt(1 - w * w) + 1);
        // The bounce out, run backwards in time and distance; the first half of easeInOutBounce
        // does the same at half size.
        case easeInBounce: return d - OutBounce(d, 1 - t);
        case easeOutBounce: return OutBounce(d, t);
        case easeInOutBounce: return first ? (d - OutBounce(d, 1 - u)) * 0.5f : h + OutBounce(d, x) * 0.5f;
        // The bracket is negative until t is about 0.63, so the move first backs away from its
        // start, by about a tenth of d.
        case easeInBack: return d * t * t * (t * (OVERSHOOT + 1) - OVERSHOOT);
        case easeOutBack: return d * (v * v * (v * (OVERSHOOT + 1) + OVERSHOOT) + 1);
        case easeInOutBack:
            return first ? h * (u * u * (u * (IN_OUT_OVERSHOOT + 1) - IN_OUT_OVERSHOOT))
                         : h * (w * w * (w * (IN_OUT_OVERSHOOT + 1) + IN_OUT_OVERSHOOT) + 2);
        case easeInElastic:
        case easeOutElastic:
        case easeInOutElastic: return Elastic(type, d, t);
    }
    // Reached for a value outside the enum, which then acts like immediate.
    return d;
}

}  // namespace

float EvaluateScrollCurve(ScrollTweenType type, float start, float end, float t) {
    // The distance is negative when moving back: from 100 to 40, easeInQuad at t = 0.5 travels -15
    // and gives 85.
    return Travelled(type, end - start, t) + start;
}

}  // namespace Infrastructure
