#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

/// Lists the names of an enum (52 at most), right after it: `REFLECT_ENUM(Side, Left, Right)`.
#define REFLECT_ENUM(...) BOOST_DESCRIBE_ENUM(__VA_ARGS__)
/// The same for an enum declared inside a class.
#define REFLECT_NESTED_ENUM(...) BOOST_DESCRIBE_NESTED_ENUM(__VA_ARGS__)

inline namespace Runtime {

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

struct EnumEntry {
    std::string_view name;
    int64_t value = 0;
};

namespace Detail {

template <template <class...> class List, class... Descriptors>
constexpr auto SortedEnumEntries(List<Descriptors...>) {
    std::array<EnumEntry, sizeof...(Descriptors)> entries{
        EnumEntry{Descriptors::name, static_cast<int64_t>(Descriptors::value)}...};
    // An insertion sort, because aliases keep their order and std::stable_sort is not constexpr.
    for (size_t i = 1; i < entries.size(); ++i) {
        for (size_t j = i; j > 0 && uint64_t(entries[j].value) < uint64_t(entries[j - 1].value); --j) {
            std::swap(entries[j], entries[j - 1]);
        }
    }
    return entries;
}

template <ReflectedEnum E>
inline constexpr auto ENUM_ENTRIES = SortedEnumEntries(boost::describe::describe_enumerators<E>());

[[nodiscard]] std::string EnumName(std::span<const EnumEntry> entries, int64_t value);
[[nodiscard]] std::optional<int64_t> ParseEnum(std::span<const EnumEntry> entries, std::string_view text);

}  // namespace Detail

/// The declared names and values, ordered by value as unsigned: negative ones come last. Empty unless reflected.
template <class E>
[[nodiscard]] constexpr std::span<const EnumEntry> EnumEntries() {
    if constexpr (ReflectedEnum<E>) {
        return Detail::ENUM_ENTRIES<E>;
    } else {
        return {};
    }
}

/// The declared values, in the order of `EnumEntries`.
template <ReflectedEnum E>
[[nodiscard]] constexpr auto EnumValues() {
    std::array<E, Detail::ENUM_ENTRIES<E>.size()> values{};
    std::ranges::transform(EnumEntries<E>(), values.begin(), [](EnumEntry entry) { return E(entry.value); });
    return values;
}

/// The first name declared for the value, or else its number.
template <class E>
[[nodiscard]] std::string EnumName(E value) {
    return Detail::EnumName(EnumEntries<E>(), static_cast<int64_t>(value));
}

/// Reads a name or a number; several, parted by commas, are combined as flags.
template <class E>
[[nodiscard]] std::optional<E> TryParseEnum(std::string_view text) {
    const auto value = Detail::ParseEnum(EnumEntries<E>(), text);
    if (!value || static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(*value)) != *value) return std::nullopt;
    return static_cast<E>(*value);
}

}  // namespace Runtime
