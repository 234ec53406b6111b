#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Exception.h"

namespace Engine {

/// A request was not carried out: a bad address, no connection, an untrusted peer or a broken exchange.
/// The message never holds the query or a header's value, which may be secrets.
class HttpRequestException : public Exception {
public:
    using Exception::Exception;
};

/// No whole response arrived within the client's time-out.
class HttpTimeoutException : public HttpRequestException {
public:
    using HttpRequestException::HttpRequestException;
};

enum class HttpMethod { Get, Put };

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// Sent as it stands: nothing in it is encoded.
    std::string url;
    std::vector<HttpHeader> headers;
    /// UTF-8 text. Without it a PUT has length 0 and no content type; a GET never has one.
    std::string body;

    /// The method and the address without its query: safe to log.
    [[nodiscard]] std::string ToString() const;
};

struct HttpResponse {
    /// A body or headers beyond these fail the exchange: far above any answer the game expects, and not enough to
    /// starve a phone of memory.
    static constexpr size_t MAX_BODY_BYTES = 8 << 20;
    static constexpr size_t MAX_HEADER_BYTES = 64 << 10;

    int status = 0;
    std::vector<HttpHeader> headers;
    std::string body;

    [[nodiscard]] bool IsSuccess() const { return status >= 200 && status <= 299; }
    /// "NotFound" for 404; the number where there is no standard name.
    [[nodiscard]] std::string StatusName() const;
    /// The first value of the header, whatever the case of its name. None when it is absent or empty.
    [[nodiscard]] std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace Engine
