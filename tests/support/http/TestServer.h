#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/http/HttpMessage.h"

/// A real HTTPS server on the loopback address, with a certificate of its own making. Clients refuse it until it is
/// trusted: `HttpClient::TrustOnly(server.Certificate())`. In plain HTTP it serves another process, such as the game's
/// executable, which trusts no certificate of a test.
class TestServer {
public:
    enum class Scheme { Https, Http };

    struct Request {
        std::string method;
        /// The path and the query, as they were sent.
        std::string target;
        std::vector<Engine::HttpHeader> headers;
        std::string body;

        [[nodiscard]] std::optional<std::string> Header(std::string_view name) const;
    };

    struct Reply {
        int status = 200;
        std::vector<Engine::HttpHeader> headers;
        std::string body;
        /// Holds the reply back. Destroying the server cuts the wait short.
        std::chrono::milliseconds delay{};
        /// Closes the connection in the middle of the body.
        bool dropConnection = false;
    };

    /// Runs on the server's threads as the requests come, several calls at once, as a real server's handler does: one
    /// that keeps a state must guard it. A reply's delay holds back that reply alone.
    using Handler = std::function<Reply(const Request&)>;

    explicit TestServer(Handler handler, Scheme scheme = Scheme::Https);
    /// Returns once the server's threads have ended, and every call of its handler with them.
    ~TestServer();

    /// Scheme, host and port, without a trailing slash.
    [[nodiscard]] std::string Url() const;
    /// As PEM text.
    [[nodiscard]] std::string Certificate() const;
    /// All that has arrived so far.
    [[nodiscard]] std::vector<Request> Requests() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};
