#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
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

    /// Holds back the replies that carry it until the test opens it, so that what a test makes happen while a request
    /// waits for its answer has happened before the answer comes, however slowly the machine runs. Open, it lets every
    /// reply through. One that nobody opens lets its replies go after the tests' patience, as their other holds do: a
    /// test that waits for the background work before it opens the gate is slow by that much rather than hung.
    class Gate {
    public:
        void Open();

    private:
        friend class TestServer;

        /// On a server's thread: returns once the gate is open, once the server stops, or once the patience is out.
        void Pass(std::stop_token stop);

        std::mutex _mutex;
        std::condition_variable_any _opened;
        bool _isOpen = false;
    };

    struct Reply {
        int status = 200;
        std::vector<Engine::HttpHeader> headers;
        std::string body;
        /// Holds the reply back. Destroying the server cuts the wait short.
        std::chrono::milliseconds delay{};
        /// Holds the reply back, after its delay, until the gate is open. Destroying the server cuts the wait short.
        std::shared_ptr<Gate> gate;
        /// Closes the connection in the middle of the body.
        bool dropConnection = false;
    };

    /// Runs on the server's threads as the requests come, several calls at once, as a real server's handler does: one
    /// that keeps a state must guard it. A reply's delay and its gate hold back that reply alone.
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
