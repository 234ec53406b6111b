#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline namespace Runtime {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

[[nodiscard]] inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

[[nodiscard]] inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The standard alphabet, filled with "=", on one line.
namespace Base64 {

[[nodiscard]] std::string Encode(ByteView bytes);
/// Anything but that exact form is a `FormatException`, which never quotes the text: it may be a key.
[[nodiscard]] Bytes Decode(std::string_view text);

}  // namespace Base64
}  // namespace Runtime
