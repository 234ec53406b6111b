#pragma once

#include <stop_token>
#include <string>

#include "engine/http/HttpMessage.h"

namespace Engine::Internal {

/// All that a worker thread needs for one request.
struct HttpExchange {
    HttpRequest request;
    float timeoutSeconds = 0;
    /// Empty for the system's.
    std::string trustedCertificates;

    /// Blocks until it has the response, fails or is stopped.
    [[nodiscard]] HttpResponse Perform(const std::stop_token& stop) const;
};

}  // namespace Engine::Internal
