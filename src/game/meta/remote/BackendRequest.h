#pragma once

#include <string>
#include <string_view>

#include "engine/http/HttpMessage.h"

/// What all requests to the backend share. No text from outside may change what one means.
namespace GameMeta::BackendRequest {

/// A request to `path` on the backend. Throws an `HttpRequestException` when no host is set.
[[nodiscard]] Engine::HttpRequest Create(Engine::HttpMethod method, std::string_view path = {});

/// Encodes only what would end or corrupt a value: the backend reads the query raw, so `+`, `/` and `=` must stay.
[[nodiscard]] std::string EncodeQueryValue(std::string_view value);

/// Longer values that the backend hands out to be sent back, as the bearer token and the version tag are, would
/// overflow the 8 KB header line that common servers accept, and every later request would fail.
inline constexpr size_t MAX_HEADER_VALUE_LENGTH = 4096;
/// Has no control character and no more than `MAX_HEADER_VALUE_LENGTH` bytes.
[[nodiscard]] bool FitsInHeader(std::string_view value);

/// Throws when the response lacks it.
[[nodiscard]] std::string RequireHeader(const Engine::HttpResponse& response, std::string_view name);

}  // namespace GameMeta::BackendRequest
