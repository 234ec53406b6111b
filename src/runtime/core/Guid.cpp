#include "runtime/core/Guid.h"

#include <charconv>
#include <random>

#include <fmt/format.h>

inline namespace Runtime {
namespace {

constexpr size_t DIGIT_COUNT = 32;
constexpr size_t DASH_POSITIONS[] = {20, 16, 12, 8};  // among the bare digits, last first

bool ParseHalf(std::string_view digits, uint64_t& half) {
    const char* end = digits.data() + digits.size();
    return std::from_chars(digits.data(), end, half, 16).ptr == end;
}

std::string Grouped(std::string digits) {
    for (const size_t position : DASH_POSITIONS) digits.insert(position, 1, '-');
    return digits;
}

}  // namespace

Guid Guid::NewGuid() {
    std::random_device entropy;
    std::uniform_int_distribution<uint64_t> bits;
    // Marked as version 4, variant 1.
    return {(bits(entropy) & ~0xF000ull) | 0x4000, bits(entropy) >> 2 | 1ull << 63};
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    std::string digits(text);
    std::erase(digits, '-');
    if (digits.size() != DIGIT_COUNT || (text != digits && text != Grouped(digits))) return std::nullopt;

    Guid guid;
    const std::string_view view = digits;
    if (!ParseHalf(view.substr(0, 16), guid.high) || !ParseHalf(view.substr(16), guid.low)) return std::nullopt;
    return guid;
}

std::string Guid::ToString() const {
    return Grouped(fmt::format("{:016x}{:016x}", high, low));
}

}  // namespace Runtime
