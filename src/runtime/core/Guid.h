#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

inline namespace Runtime {

/// A 128-bit identifier. The default is the empty one.
struct Guid {
    uint64_t high = 0;
    uint64_t low = 0;

    /// A random one, from the system's entropy: it does not disturb the game's generator.
    [[nodiscard]] static Guid NewGuid();
    /// Reads 32 hexadecimal digits, bare or grouped 8-4-4-4-12.
    [[nodiscard]] static std::optional<Guid> TryParse(std::string_view text);

    [[nodiscard]] bool IsEmpty() const { return high == 0 && low == 0; }
    /// Grouped 8-4-4-4-12, in small letters.
    [[nodiscard]] std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

}  // namespace Runtime

template <>
struct std::hash<Guid> {
    size_t operator()(const Guid& guid) const { return guid.high * 31 + guid.low; }
};
