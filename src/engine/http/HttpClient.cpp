/*
 * Runs each request on a background worker and breaks it off through one stop source when its task
 * is dropped or the program quits.
 */
#include "engine/http/HttpClient.h"

#include "engine/http/HttpExchange.h"
#include "runtime/core/Disposable.h"
#include "runtime/core/Static.h"
#include "runtime/tasks/Scheduler.h"

namespace Engine {
namespace {

struct TrustedCertificates {
    std::string text;
};

// Takes the exchange by value, since the coroutine may outlive the client that started it.
Task<HttpResponse> RunExchange(Internal::HttpExchange exchange) {
    std::stop_source stop;
    // Also runs when the suspended coroutine is destroyed, which is how dropping the task reaches
    // the worker.
    const ScopeExit breakOff([&stop] { stop.request_stop(); });
    // A quit waits for the workers, and must not wait for the network.
    const std::stop_callback onQuit(Scheduler::StopToken(), [&stop] { stop.request_stop(); });
    co_return co_await RunInBackground(
        [exchange = std::move(exchange), token = stop.get_token()] { return exchange.Perform(token); });
}

}  // namespace

Task<HttpResponse> HttpClient::Send(HttpRequest request) const {
    return RunExchange({.request = std::move(request),
                        .timeoutSeconds = _timeoutSeconds,
                        .trustedCertificates = Static<TrustedCertificates>().text});
}

void HttpClient::TrustOnly(std::string certificates) {
    Static<TrustedCertificates>().text = std::move(certificates);
}

}  // namespace Engine
