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
[[nodiscard]] bool FitsInHeader(std::string_view value);

/// Throws when the response lacks it.
[[nodiscard]] std::string RequireHeader(const Engine::HttpResponse& response, std::string_view name);

}  // namespace GameMeta::BackendRequest
