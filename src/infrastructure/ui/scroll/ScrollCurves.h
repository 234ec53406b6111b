#pragma once

#include "runtime/reflection/Reflect.h"

namespace Infrastructure {

/// The shape of a scroll move.
enum class ScrollTweenType {
    immediate,
    linear,
    spring,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
};
REFLECT_ENUM(ScrollTweenType, immediate, linear, spring, easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic,
             easeOutCubic, easeInOutCubic, easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint,
             easeInOutQuint, easeInSine, easeOutSine, easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo, easeInCirc,
             easeOutCirc, easeInOutCirc, easeInBounce, easeOutBounce, easeInOutBounce, easeInBack, easeOutBack,
             easeInOutBack, easeInElastic, easeOutElastic, easeInOutElastic)

/// Where a move from `start` to `end` stands when the share `t` of its time has passed. Only `linear` and `spring`
/// clamp `t`, and the exponential curves miss their end points by a thousandth.
[[nodiscard]] float EvaluateScrollCurve(ScrollTweenType type, float start, float end, float t);

}  // namespace Infrastructure
