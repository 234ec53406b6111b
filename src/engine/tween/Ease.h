#pragma once

#include "runtime/core/Enum.h"

namespace Engine {

/// How a tween spends its time: `In` starts slowly, `Out` ends slowly, `Back` overshoots at the slow end.
enum class Ease {
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};
REFLECT_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
             InBack, OutBack, InOutBack)

/// The progress after the fraction `t` of the time: exactly 0 up to the start, and exactly 1 from the end on.
[[nodiscard]] float Evaluate(Ease ease, float t);

}  // namespace Engine
