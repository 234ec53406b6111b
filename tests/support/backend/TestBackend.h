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
        /// The last list that it applied, the version tag that the list came under, and the one that its answer gave,
        /// as the device sends it back. A request under the list's tag whose body begins with the list never saw that
        /// answer, and repeats its lines; the device can show that it saw it only where the answer's tag is another.
        std::string lastBody;
        std::optional<std::string> lastEtag;
        std::optional<std::string> answeredEtag;
    };

    /// The version tags that it answers with. Only a new one that a device can send back lets it tell a resend from a
    /// new list that begins as the last did, as a list of the same events does, numbered from 0 again.
    enum class Tags {
        /// A new one for each version of the model.
        Versioned,
        Absent,
        /// Each too long for a header.
        TooLong,
        /// Each with a control byte.
        WithControlByte,
        /// One for every answer.
        Unchanging,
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
    /// For every later answer. None but versioned ones names a version, so the others bring the whole model.
    void AnswerWithTags(Tags tags);

private:
    TestServer::Reply Answer(const TestServer::Request& request);
    TestServer::Reply Route(const TestServer::Request& request);
    TestServer::Reply Exchange(const TestServer::Request& request, bool isSignIn);
    void ApplyLines(const std::string& body);
    /// The one that it answers the current version with.
    [[nodiscard]] std::optional<std::string> AnswerTag() const;

    const Corvantis::AesParameters _eventsKey = Corvantis::AesParameters::Create();
    mutable std::mutex _mutex;
    Account _account;
    Tamper _tamper;
    bool _isAnsweringSignInsAsSyncs = false;
    Tags _tags = Tags::Versioned;
    TestServer _server;
};
