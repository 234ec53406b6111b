#include "corvantis/extensions/FloatMathExt.h"

#include <array>

#include "runtime/core/Text.h"

namespace Corvantis::FloatMathExt {
namespace {

/// In [0, TWO_PI]: the sum rounds a tiny negative angle up to the full turn.
float PositiveTurn(float rad) {
    const float remainder = std::fmod(rad, TWO_PI);
    return remainder < 0 ? remainder + TWO_PI : remainder;
}

}  // namespace

float Round(float value, int digits) {
    constexpr std::array SCALES{1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f};
    // Floats this large are whole already, and scaling them could overflow.
    constexpr float WHOLE_FROM = 1 << 23;
    if (digits < 0 || digits >= CountOf(SCALES)) {
        throw ArgumentException("Rounding digits must be between 0 and 6.", "digits");
    }
    if (Abs(value) >= WHOLE_FROM) return value;
    return std::nearbyint(value * SCALES[digits]) / SCALES[digits];
}

int DivRem(float value, float divider, float& remainder) {
    remainder = std::fmod(value, divider);
    // The quotient is whole but for rounding, which may leave it just short.
    return RoundToInt((value - remainder) / divider);
}

float SmoothStep(float current, float target, float step) {
    const float delta = target - current;
    return Abs(delta) > step ? current + static_cast<float>(Sign(delta)) * step : target;
}

float SmoothStepRad(float current, float target, float step) {
    const float turn = PositiveTurn(target - current);
    const auto sign = static_cast<float>(Sign(turn));
    const float forward = turn * sign;
    const float backward = TWO_PI - forward;
    const bool turnsBack = forward > backward;
    const float distance = turnsBack ? backward : forward;
    return distance > step ? current + (turnsBack ? -sign : sign) * step : target;
}

float DeltaRad(float current, float target) {
    const float delta = target - current;
    float turn = delta - std::floor(delta / TWO_PI) * TWO_PI;
    if (turn < 0) return 0;
    if (turn > TWO_PI) turn = TWO_PI;
    return turn > PI ? turn - TWO_PI : turn;
}

float NormalizeRad(float rad) {
    const float turn = PositiveTurn(rad);
    return turn == TWO_PI ? 0 : turn;
}

std::string ToInvariantString(float value) {
    return Text::ToString(value);
}

std::string FromToString(float from, float to) {
    return ToInvariantString(from) + '-' + ToInvariantString(to);
}

}  // namespace Corvantis::FloatMathExt
