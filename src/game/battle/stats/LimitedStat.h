#pragma once

#include "generic/values/ModifiableValue.h"

namespace GameLogic {

using Generic::ModifiableValue;

/// A current value under a modifiable maximum, or a change of both. Only `CheckLimit` enforces the maximum.
struct LimitedStat {
    float value = 0;
    ModifiableValue maxValue;

    constexpr LimitedStat() = default;
    constexpr LimitedStat(float value, ModifiableValue maxValue) : value(value), maxValue(maxValue) {}
    /// A full one.
    constexpr explicit LimitedStat(ModifiableValue maxValue) : LimitedStat(maxValue.Value(), maxValue) {}

    /// A change of the current value alone: damage or healing.
    [[nodiscard]] static constexpr LimitedStat CreateValueDiff(float value) { return {value, {}}; }

    /// Becomes the change of the maximum since `from`, with nothing of the current value.
    constexpr LimitedStat& Diff(const LimitedStat& from) { return *this = {0, maxValue - from.maxValue}; }
    constexpr LimitedStat& Add(const LimitedStat& other) { return *this = *this + other; }
    constexpr LimitedStat& Sub(const LimitedStat& other) { return *this = *this - other; }
    constexpr LimitedStat& Mul(float factor) { return *this = *this * factor; }
    constexpr LimitedStat& Div(float divisor) { return *this = *this / divisor; }

    /// Brings the value between 0 and the maximum. Returns whether it had run out: being cut down to a maximum of 0
    /// does not count.
    constexpr bool CheckLimit() {
        const bool isEmpty = value <= 0;
        value = isEmpty ? 0 : std::min(value, maxValue.Value());
        return isEmpty;
    }

    constexpr LimitedStat operator+(const LimitedStat& b) const { return {value + b.value, maxValue + b.maxValue}; }
    constexpr LimitedStat operator-(const LimitedStat& b) const { return {value - b.value, maxValue - b.maxValue}; }
    constexpr LimitedStat operator-() const { return {-value, -maxValue}; }
    constexpr LimitedStat operator*(float factor) const { return {value * factor, maxValue * factor}; }
    constexpr LimitedStat operator/(float divisor) const { return {value / divisor, maxValue / divisor}; }
    bool operator==(const LimitedStat&) const = default;
};

}  // namespace GameLogic

template <>
struct std::hash<GameLogic::LimitedStat> {
    size_t operator()(const GameLogic::LimitedStat& stat) const {
        return stat.maxValue.Hash() * 31 + hash<float>()(stat.value);
    }
};
