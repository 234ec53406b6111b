/*
 * Keeps a base and a multiplier as two exact numbers and multiplies them only when the value is
 * asked for. The named changes and the operators `+` and `-` work on the stored parts, so taking
 * away a change that was added restores both exactly. Scaling and reading go through `float` and
 * are only as precise as that.
 */
#pragma once

#include <algorithm>

#include "generic/values/GameDataFloat.h"
#include "runtime/reflection/Reflect.h"

namespace Generic {

/// A base and a multiplier, whose product is the value. It also stands for a change of both, so its arithmetic works
/// part by part: multipliers add up rather than compound, and scaling by 2 makes the value four times as large.
/// The default is (0, 0); a single number becomes (number, 1). No method changes the value that it is called on.
class ModifiableValue {
public:
    constexpr ModifiableValue() = default;
    // An `int` takes this constructor too and passes through `float`, so a whole number above
    // 16,777,216 can lose its last digits. A `GameDataFloat` takes the next one and stays exact.
    constexpr ModifiableValue(float value) : ModifiableValue(value, 1) {}
    constexpr ModifiableValue(GameDataFloat baseValue, GameDataFloat valueMultiplier = 1)
        : _baseValue(baseValue), _valueMultiplier(valueMultiplier) {}

    [[nodiscard]] constexpr float Value() const { return BaseValue() * MultiplierValue(); }
    // Looks at the product, not the parts: two negative parts give a positive value, which is
    // kept.
    [[nodiscard]] constexpr float PositiveValue() const { return std::max(Value(), 0.f); }
    [[nodiscard]] constexpr float BaseValue() const { return _baseValue.ToFloat(); }
    [[nodiscard]] constexpr float MultiplierValue() const { return _valueMultiplier.ToFloat(); }
    explicit constexpr operator float() const { return Value(); }

    [[nodiscard]] constexpr ModifiableValue SetBaseValue(GameDataFloat newValue) const {
        return {newValue, _valueMultiplier};
    }
    [[nodiscard]] constexpr ModifiableValue SetValueMultiplier(GameDataFloat newValue) const {
        return {_baseValue, newValue};
    }
    [[nodiscard]] constexpr ModifiableValue SetValue(GameDataFloat newBase, GameDataFloat newMultiplier) const {
        return {newBase, newMultiplier};
    }
    // Not the same as `+` with a plain number, which becomes (number, 1). From (10, 1), a change
    // of 5 gives (15, 1), worth 15, while `+ 5` gives (15, 2), worth 30.
    [[nodiscard]] constexpr ModifiableValue ChangeBaseValue(GameDataFloat change) const { return AddValue(change, 0); }
    [[nodiscard]] constexpr ModifiableValue ChangeValueMultiplier(GameDataFloat change) const {
        return AddValue(0, change);
    }
    // (10, 1) changed by (5, 0.5) becomes (15, 1.5), worth 22.5.
    [[nodiscard]] constexpr ModifiableValue AddValue(GameDataFloat changeBase, GameDataFloat changeMultiplier) const {
        return {_baseValue + changeBase, _valueMultiplier + changeMultiplier};
    }
    [[nodiscard]] constexpr ModifiableValue SubValue(GameDataFloat changeBase, GameDataFloat changeMultiplier) const {
        return {_baseValue - changeBase, _valueMultiplier - changeMultiplier};
    }

    constexpr ModifiableValue operator+(ModifiableValue b) const { return AddValue(b._baseValue, b._valueMultiplier); }
    constexpr ModifiableValue operator-(ModifiableValue b) const { return SubValue(b._baseValue, b._valueMultiplier); }
    // Negates both parts, so `Value()` keeps its sign: (10, 1) becomes (-10, -1), still worth 10.
    // It turns a change into its opposite.
    constexpr ModifiableValue operator-() const { return {-_baseValue, -_valueMultiplier}; }
    constexpr ModifiableValue operator*(float b) const { return {BaseValue() * b, MultiplierValue() * b}; }
    // (10, 1.5) divided by 2 is (5, 0.75), worth 3.75 instead of 15. Each quotient is cut off
    // after the sixth place, so multiplying back may not restore it.
    constexpr ModifiableValue operator/(float b) const { return {BaseValue() / b, MultiplierValue() / b}; }
    constexpr ModifiableValue& operator+=(ModifiableValue b) { return *this = *this + b; }
    constexpr ModifiableValue& operator-=(ModifiableValue b) { return *this = *this - b; }
    // Compares the parts, not the product: (10, 2) and (20, 1) differ, though both are worth 20.
    // `Hash` uses the same two parts, so equal values hash alike.
    bool operator==(const ModifiableValue&) const = default;

    [[nodiscard]] size_t Hash() const {
        return std::hash<GameDataFloat>()(_baseValue) * 31 + std::hash<GameDataFloat>()(_valueMultiplier);
    }

private:
    GameDataFloat _baseValue;
    GameDataFloat _valueMultiplier;

    REFLECT(ModifiableValue, (), _baseValue, _valueMultiplier)
};

}  // namespace Generic

template <>
struct std::hash<Generic::ModifiableValue> {
    size_t operator()(const Generic::ModifiableValue& value) const { return value.Hash(); }
};
