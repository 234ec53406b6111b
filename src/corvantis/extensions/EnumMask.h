#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <ranges>

#include "runtime/reflection/Reflect.h"
#include "runtime/reflection/Serializer.h"

namespace Corvantis {

/// A set of enum values in 32 bits. A value's bit is its low five bits, so 1 and 33 share one.
template <class T = void>
struct EnumMask {
    int32_t mask = 0;

    static const EnumMask All;

    constexpr EnumMask() = default;
    constexpr EnumMask(T value) : mask(Bit(static_cast<int>(value))) {}
    constexpr EnumMask(std::same_as<uint32_t> auto bits) : mask(static_cast<int32_t>(bits)) {}

    [[nodiscard]] static constexpr EnumMask Create(T value) { return value; }

    constexpr operator uint32_t() const { return static_cast<uint32_t>(mask); }

    [[nodiscard]] constexpr bool HasNothing() const { return mask == 0; }

    [[nodiscard]] constexpr bool Has(int value) const { return (mask & Bit(value)) != 0; }
    [[nodiscard]] constexpr bool Has(T value) const { return Has(static_cast<int>(value)); }
    /// True when the two share any value.
    [[nodiscard]] constexpr bool Has(EnumMask other) const { return (mask & other.mask) != 0; }

    [[nodiscard]] constexpr bool HasOnly(int value) const { return mask == Bit(value); }
    [[nodiscard]] constexpr bool HasOnly(T value) const { return HasOnly(static_cast<int>(value)); }

    constexpr void Add(int value) { mask |= Bit(value); }
    constexpr void Add(T value) { Add(static_cast<int>(value)); }
    constexpr void Remove(int value) { mask &= ~Bit(value); }
    constexpr void Remove(T value) { Remove(static_cast<int>(value)); }

    friend constexpr EnumMask operator|(EnumMask a, EnumMask b) { return static_cast<uint32_t>(a.mask | b.mask); }
    friend constexpr EnumMask operator&(EnumMask a, EnumMask b) { return static_cast<uint32_t>(a.mask & b.mask); }
    constexpr bool operator==(const EnumMask&) const = default;

    REFLECT(EnumMask, (), mask)

private:
    static constexpr int32_t Bit(int value) { return static_cast<int32_t>(1u << (value & 31)); }
};

template <class T>
inline constexpr EnumMask<T> EnumMask<T>::All{~uint32_t{0}};

/// Builds masks: `EnumMask<>::From(Side::Left, Side::Right)`.
template <>
struct EnumMask<void> {
    template <class T, std::same_as<T>... More>
        requires std::is_enum_v<T>
    [[nodiscard]] static constexpr EnumMask<T> From(T first, More... more) {
        return From(std::initializer_list<T>{first, more...});
    }

    template <std::ranges::range Values>
    [[nodiscard]] static constexpr auto From(const Values& values) {
        EnumMask<std::ranges::range_value_t<Values>> result;
        for (const auto value : values) result.Add(value);
        return result;
    }
};

}  // namespace Corvantis

/// Lets content write a mask as a name or a list of names.
template <ReflectedEnum T>
struct Runtime::Serializer<Corvantis::EnumMask<T>> {
    static void Read(Corvantis::EnumMask<T>& mask, const Json& json, JsonReader& reader) {
        if (json.IsObject()) return reader.ReadRecord({&mask, &TypeOf<Corvantis::EnumMask<T>>()}, json);

        mask = {};
        const auto add = [&](const Json& name) {
            T value{};
            ReadValue(value, name, reader);
            mask.Add(value);
        };
        if (!json.IsArray()) return add(json);
        for (const Json& name : json.AsArray()) add(name);
    }
};
