#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "corvantis/encryption/AesParameters.h"
#include "interop/model/GameModel.h"
#include "support/http/TestServer.h"

/// A backend for one player, over real HTTPS on the loopback address. It applies the events that it gets by the rules
/// that are in force in this process, so change those only while no request is under way.
class TestBackend {
public:
    static constexpr const char* BEARER_TOKEN = "bearer-secret";
    static constexpr const char* SERVER_TIME = "\"2031-05-06T07:08:09Z\"";

    /// All that it remembers, which a test may copy and bring back.
    struct Account {
        /// Made by the rules at the first request.
        std::optional<Ostrevan::GameModel> model;
        int version = 0;
        /// A request with the same version tag as the last one never saw its answer, and repeats its lines.
        std::optional<std::string> lastEtag;
        std::string lastBody;
    };

    /// Changes the reply after the request has had its effect.
    using Tamper = std::function<void(TestServer::Reply& reply)>;

    /// Plain HTTP serves the game's own executable.
    explicit TestBackend(TestServer::Scheme scheme = TestServer::Scheme::Https);

    [[nodiscard]] const TestServer& Server() const { return _server; }
    [[nodiscard]] const Corvantis::AesParameters& EventsKey() const { return _eventsKey; }

    [[nodiscard]] Account GetAccount() const;
    void SetAccount(Account account);
    /// As another device would: the next sync gets the model.
    void ChangeModel(const std::function<void(Ostrevan::GameModel&)>& change);

    /// Holds for every later request; an empty function ends it.
    void SetTamper(Tamper tamper);
    /// As a backend may: a sign-in with the current version tag then gets no model, as a sync does.
    void AnswerSignInsAsSyncs(bool isAnswering);

private:
    TestServer::Reply Answer(const TestServer::Request& request);
    TestServer::Reply Route(const TestServer::Request& request);
    TestServer::Reply Exchange(const TestServer::Request& request, bool isSignIn);
    void ApplyLines(const std::string& body);

    const Corvantis::AesParameters _eventsKey = Corvantis::AesParameters::Create();
    mutable std::mutex _mutex;
    Account _account;
    Tamper _tamper;
    bool _isAnsweringSignInsAsSyncs = false;
    TestServer _server;
};
