#pragma once

#include <string>

#include "engine/http/HttpMessage.h"
#include "runtime/tasks/Task.h"

namespace Engine {

/// Sends requests off the main thread. It verifies certificates, follows no redirects, and speaks plain HTTP only to
/// this machine.
class HttpClient {
public:
    static constexpr float DEFAULT_TIMEOUT_SECONDS = 100;

    /// The time-out covers the whole exchange, in real time.
    explicit HttpClient(float timeoutSeconds = DEFAULT_TIMEOUT_SECONDS) : _timeoutSeconds(timeoutSeconds) {}

    /// Ends in a later frame with the response, whatever its status, or with an `HttpRequestException`, also for a
    /// response larger than `HttpResponse` allows.
    /// Dropping the task breaks the exchange off. It may outlive the client.
    Task<HttpResponse> Send(HttpRequest request) const;

    /// Makes every client trust these authorities (PEM text) in place of the system's. Empty brings those back.
    static void TrustOnly(std::string certificates);

private:
    float _timeoutSeconds;
};

}  // namespace Engine
