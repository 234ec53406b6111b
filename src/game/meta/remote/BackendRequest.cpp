/*
 * Builds requests from the host in `BackendSettings` and guards the text that goes into a query or
 * a header. The host has no trailing slash, so a path that is not empty must begin with one.
 */
#include "game/meta/remote/BackendRequest.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/meta/remote/BackendSettings.h"

namespace GameMeta::BackendRequest {
namespace {

constexpr unsigned char DELETE = 0x7f;

// Takes an unsigned byte, since a UTF-8 byte in a signed `char` would be negative and count as a
// control character.
bool IsControl(unsigned char byte) {
    return byte < ' ' || byte == DELETE;
}

}  // namespace

Engine::HttpRequest Create(Engine::HttpMethod method, std::string_view path) {
    const std::string& hostPath = BackendSettings::Current().hostPath;
    if (hostPath.empty()) throw Engine::HttpRequestException("No backend host is set.");
    return {.method = method, .url = hostPath + std::string(path)};
}

std::string EncodeQueryValue(std::string_view value) {
    constexpr std::string_view SEPARATORS = "&#% ";
    std::string encoded;
    for (const char character : value) {
        const auto byte = static_cast<unsigned char>(character);
        // "a b&c" becomes "a%20b%26c", and "é" in UTF-8 becomes "%C3%A9". The percent sign is
        // encoded too, or a value that holds "%41" would be decoded to "A".
        if (IsControl(byte) || byte > DELETE || SEPARATORS.find(character) != std::string_view::npos) {
            encoded += fmt::format("%{:02X}", byte);
        } else {
            encoded += character;
        }
    }
    return encoded;
}

bool FitsInHeader(std::string_view value) {
    return value.size() <= MAX_HEADER_VALUE_LENGTH && std::ranges::none_of(value, IsControl);
}

std::string RequireHeader(const Engine::HttpResponse& response, std::string_view name) {
    if (auto value = response.Header(name)) return std::move(*value);
    throw FormatException(fmt::format("The response lacks the header \"{}\".", name));
}

}  // namespace GameMeta::BackendRequest
