#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/core/Convert.h"
#include "runtime/reflection/Serializer.h"

namespace Generic {

/// A number with six decimal places, whose sums and differences are exact: what was added can be taken away again.
/// A float is cut off after the sixth place, not rounded; one beyond the range saturates, and NaN becomes 0.
class GameDataFloat {
public:
    /// The whole numbers that fit. Nothing checks them: a sum beyond them wraps.
    static constexpr int64_t MAX_VALUE = 9'223'372'036'854;
    static constexpr int64_t MIN_VALUE = -MAX_VALUE;
    static constexpr int64_t FRACTIONAL_OFFSET_INT = 1'000'000;
    static constexpr float FRACTIONAL_OFFSET_FLOAT = 1'000'000.f;
    static constexpr float TO_FLOAT_COEF = 0.000001f;

    constexpr GameDataFloat() = default;
    constexpr GameDataFloat(float value) : _internalValue(ToGameFloatValue(value)) {}
    constexpr GameDataFloat(std::signed_integral auto whole) : _internalValue(ToGameFloatValue(whole)) {}

    [[nodiscard]] static constexpr GameDataFloat FromInternalValue(int64_t internalValue) {
        GameDataFloat result;
        result._internalValue = internalValue;
        return result;
    }
    [[nodiscard]] static constexpr int64_t ToGameFloatValue(float value) {
        return Saturate<int64_t>(value * FRACTIONAL_OFFSET_FLOAT);
    }
    [[nodiscard]] static constexpr int64_t ToGameFloatValue(std::signed_integral auto whole) {
        return WrappingMultiply<int64_t>(whole, FRACTIONAL_OFFSET_INT);
    }

    /// The number times a million.
    [[nodiscard]] constexpr int64_t InternalValue() const { return _internalValue; }
    [[nodiscard]] constexpr float ToFloat() const { return static_cast<float>(_internalValue) * TO_FLOAT_COEF; }
    explicit constexpr operator float() const { return ToFloat(); }
    [[nodiscard]] std::string ToString() const;

    friend constexpr GameDataFloat operator+(GameDataFloat a, GameDataFloat b) {
        return FromInternalValue(WrappingAdd(a._internalValue, b._internalValue));
    }
    friend constexpr GameDataFloat operator-(GameDataFloat a, GameDataFloat b) {
        return FromInternalValue(WrappingSubtract(a._internalValue, b._internalValue));
    }
    constexpr GameDataFloat operator-() const { return GameDataFloat() - *this; }

    // With a float on either side, the result is a float.
    friend constexpr float operator+(GameDataFloat a, float b) { return a.ToFloat() + b; }
    friend constexpr float operator-(GameDataFloat a, float b) { return a.ToFloat() - b; }
    friend constexpr float operator+(float a, GameDataFloat b) { return a + b.ToFloat(); }
    friend constexpr float operator-(float a, GameDataFloat b) { return a - b.ToFloat(); }

    bool operator==(const GameDataFloat&) const = default;

private:
    int64_t _internalValue = 0;
};

}  // namespace Generic

/// A plain number, exact to the sixth place.
template <>
struct Runtime::Serializer<Generic::GameDataFloat> {
    static void Read(Generic::GameDataFloat& value, const Json& json, JsonReader& reader);
    static Json Write(Generic::GameDataFloat value, JsonWriter& writer);
};

template <>
struct std::hash<Generic::GameDataFloat> {
    size_t operator()(Generic::GameDataFloat value) const { return hash<int64_t>()(value.InternalValue()); }
};
