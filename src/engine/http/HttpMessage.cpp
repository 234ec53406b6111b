/*
 * Describes requests and responses for logs and callers: a short text for a request, a name for a
 * status code and a header looked up by name. The three methods read only their own struct's
 * fields and change nothing, so they can be called in any order. Status names come from one
 * constant table that is searched on demand.
 */
#include "engine/http/HttpMessage.h"

#include <algorithm>

#include "runtime/core/Text.h"

namespace Engine {
namespace {

constexpr std::pair<int, std::string_view> STATUS_NAMES[] = {
    {100, "Continue"},
    {101, "SwitchingProtocols"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "NonAuthoritativeInformation"},
    {204, "NoContent"},
    {205, "ResetContent"},
    {206, "PartialContent"},
    {300, "MultipleChoices"},
    {301, "MovedPermanently"},
    {302, "Found"},
    {303, "SeeOther"},
    {304, "NotModified"},
    {305, "UseProxy"},
    {307, "TemporaryRedirect"},
    {308, "PermanentRedirect"},
    {400, "BadRequest"},
    {401, "Unauthorized"},
    {402, "PaymentRequired"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {405, "MethodNotAllowed"},
    {406, "NotAcceptable"},
    {407, "ProxyAuthenticationRequired"},
    {408, "RequestTimeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "LengthRequired"},
    {412, "PreconditionFailed"},
    {413, "ContentTooLarge"},
    {414, "UriTooLong"},
    {415, "UnsupportedMediaType"},
    {416, "RangeNotSatisfiable"},
    {417, "ExpectationFailed"},
    {421, "MisdirectedRequest"},
    {422, "UnprocessableContent"},
    {426, "UpgradeRequired"},
    {428, "PreconditionRequired"},
    {429, "TooManyRequests"},
    {431, "RequestHeaderFieldsTooLarge"},
    {451, "UnavailableForLegalReasons"},
    {500, "InternalServerError"},
    {501, "NotImplemented"},
    {502, "BadGateway"},
    {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"},
    {505, "HttpVersionNotSupported"},
    {511, "NetworkAuthenticationRequired"},
};

}  // namespace

std::string HttpRequest::ToString() const {
    // Where there is no '?', `find` gives `npos` and `substr` keeps the whole address.
    return (method == HttpMethod::Get ? "GET " : "PUT ") + url.substr(0, url.find('?'));
}

std::string HttpResponse::StatusName() const {
    const auto* found = std::ranges::find(STATUS_NAMES, status, &std::pair<int, std::string_view>::first);
    // A code that is not in the table, such as 299, comes back as "299", so the result is never
    // empty.
    return found == std::end(STATUS_NAMES) ? std::to_string(status) : std::string(found->second);
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const std::string wanted = Text::ToLower(name);
    for (const HttpHeader& header : headers) {
        // An empty value does not end the search: if the header comes twice, first empty and then
        // as "x", the result is "x".
        if (Text::ToLower(header.name) == wanted && !header.value.empty()) return header.value;
    }
    return std::nullopt;
}

}  // namespace Engine
