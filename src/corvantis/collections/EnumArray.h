#pragma once

#include <array>
#include <span>

#include "runtime/core/Enum.h"
#include "runtime/core/Exception.h"

namespace Corvantis {

/// A slot for each declared value of an enum. The value is the index, so the enum should count 0, 1, 2…; any value
/// beyond the number of slots throws.
template <ReflectedEnum TEnum, class TValue>
class EnumArray {
public:
    using value_type = TValue;

    [[nodiscard]] static constexpr int Length() { return LENGTH; }
    [[nodiscard]] static constexpr int GetIndexOf(TEnum enumValue) { return static_cast<int>(enumValue); }

    [[nodiscard]] std::span<TValue> Values() { return _values; }
    [[nodiscard]] std::span<const TValue> Values() const { return _values; }

    TValue& operator[](int index) { return At(_values, index); }
    const TValue& operator[](int index) const { return At(_values, index); }
    TValue& operator[](TEnum enumValue) { return At(_values, GetIndexOf(enumValue)); }
    const TValue& operator[](TEnum enumValue) const { return At(_values, GetIndexOf(enumValue)); }

    [[nodiscard]] auto begin() { return _values.begin(); }
    [[nodiscard]] auto end() { return _values.end(); }
    [[nodiscard]] auto begin() const { return _values.begin(); }
    [[nodiscard]] auto end() const { return _values.end(); }

private:
    static constexpr int LENGTH = static_cast<int>(EnumEntries<TEnum>().size());

    std::array<TValue, LENGTH> _values{};
};

}  // namespace Corvantis
