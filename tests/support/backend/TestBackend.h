#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corvantis/encryption/AesParameters.h"
#include "interop/model/GameModel.h"
#include "interop/rules/IGameModelChangeEvent.h"
#include "runtime/core/DateTime.h"
#include "support/http/TestServer.h"

/// A backend for one player, over real HTTPS on the loopback address: the reference of docs/backend.md, whose rules it
/// keeps by their numbers there, unless a test has it break one as named below. It applies the events that it gets by
/// the rules that are in force in this process, so change those only while no request is under way.
class TestBackend {
public:
    /// The ID tokens that the sign-in service of the tests' devices issues, of its guest and of its player, which it
    /// takes unless a test hands it another check (rule 2).
    static constexpr std::array<std::string_view, 2> ISSUED_ID_TOKENS = {"guest-token", "player-token"};
    /// Where its clock stands when it is made; it runs on from there by a clock of its own, as another machine's would,
    /// which reads nothing of this process's and may be read on any thread.
    static constexpr const char* SERVER_TIME = "2031-05-06T07:08:09Z";

    /// The whole body of the last request under a list's name, or of the last that named none, and what it did with its
    /// lines.
    struct AppliedList {
        std::string body;
        /// Of its lines, numbered from 1, those that it could not read.
        std::vector<int> skipped;
    };

    /// The highest sending that it took from one device's part, and the answer that it gave to it (rule 6).
    struct Sending {
        uint64_t number = 0;
        std::string key;
        TestServer::Reply answer;
        /// The names of those that it took before it, the latest, oldest first (rule 9).
        std::vector<std::string> earlier;
    };

    /// A sending that it refused, and how many lines of its list it takes as gone before it (rule 8).
    struct RefusedSending {
        std::string name;
        size_t sentBefore = 0;
    };
    /// How many of the sendings that it took, and of those that it refused, it keeps for one device's part, the latest
    /// (rule 9).
    static constexpr size_t KEPT_SENDINGS = 8;

    /// All that it remembers, which a test may copy and bring back.
    struct Account {
        /// Made by the rules at the first request.
        std::optional<Ostrevan::GameModel> model;
        int version = 0;
        /// By the device's part of the list's name: the name of the last list that came under it, and the last request
        /// under that name, which each one under it replaces (rule 10).
        std::map<std::string, std::pair<std::string, AppliedList>> namedLists;
        /// By the device's part too, with those taken before it (rules 6 and 9).
        std::map<std::string, Sending> sendings;
        /// By the device's part too, oldest first (rule 9).
        std::map<std::string, std::vector<RefusedSending>> refusals;
        /// The last list that came without a name, the version tag that it came under, and the one that its answer
        /// gave, as the device sends it back (rule 11).
        AppliedList lastList;
        std::optional<std::string> lastEtag;
        std::optional<std::string> answeredEtag;
    };

    /// The version tags that it answers with. All but the first break rule 3, as a backend may: only a new one that a
    /// device can send back lets it tell a resend from a new list that begins as the last did, for a device that does
    /// not name its lists (rule 11).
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

    /// What the network between the device and the backend does with the next sign-in or sync, as a proxy or a load
    /// balancer may.
    enum class Trip {
        /// It reaches the backend twice, and the device gets the second answer.
        Twice,
        /// It waits on the way, and the device gets a time-out of the gateway, until `ReleaseHeld`.
        Held,
        /// It never reaches the backend, and the device gets again the last answer that reached it.
        AnsweredAsBefore,
        /// It reaches the backend, and so, late, does a copy of the sign-in or sync that came before it, whose answer
        /// the device gets.
        AnsweredForALateCopy,
        /// It reaches the backend, whose answer is lost on the way back: the device gets a time-out of the gateway.
        AnswerLost,
    };

    /// Changes the reply after the request has had its effect.
    using Tamper = std::function<void(TestServer::Reply& reply)>;
    /// Sees each request arrive, with the account as it is before the request has any effect, on the server's thread
    /// that took it: requests that come together call it at once.
    using Arrival = std::function<void(const Account& account)>;

    /// Plain HTTP serves the game's own executable.
    explicit TestBackend(TestServer::Scheme scheme = TestServer::Scheme::Https);

    [[nodiscard]] const TestServer& Server() const { return _server; }
    /// Its clock, which a sign-in's answer gives in `Date`.
    [[nodiscard]] DateTime Now() const;
    /// The one that it hands out now.
    [[nodiscard]] Corvantis::AesParameters EventsKey() const;
    /// Hands out a new key from now on, and reads lines by any that it handed out (rule 4).
    void ChangeEventsKey();
    /// For every later answer: each hands out a new key, and lines are read by any that it handed out.
    void HandOutANewEventsKeyInEachAnswer(bool isHandingOut);
    /// For every later request: a line is read by the key that it hands out now alone, and one that an earlier key
    /// encrypted is skipped, as a damaged one is (rules 4 and 5).
    void ReadLinesByTheNewestKeyAlone(bool isReading);

    /// Those that it handed out, one to each sign-in, in their order; a sync is taken with any of them (rule 2).
    [[nodiscard]] std::vector<std::string> Tokens() const;
    [[nodiscard]] Account GetAccount() const;
    void SetAccount(Account account);
    /// As another device would: the next sync gets the model.
    void ChangeModel(const std::function<void(Ostrevan::GameModel&)>& change);
    /// Takes the lines as the sync of another device of the player, which names its list, would bring them.
    void SyncAnotherDevice(const std::string& body);

    /// Holds for the next sign-in or sync alone.
    void SetNextTrip(Trip trip);
    /// The held request reaches the backend, whose answer reaches nobody.
    void ReleaseHeld();

    /// Holds for every later request; an empty function ends it.
    void SetTamper(Tamper tamper);
    /// Whether the sign-in service issued an ID token, which it asks of every sign-in's `FirebaseToken` (rule 2).
    using IdTokenCheck = std::function<bool(const std::string& idToken)>;
    void CheckIdTokensBy(IdTokenCheck check);
    /// The same.
    void SetArrival(Arrival arrival);
    /// Breaks rule 1: a sign-in with the current version tag then gets no model, as a sync does.
    void AnswerSignInsAsSyncs(bool isAnswering);
    /// For every later answer. None but versioned ones names a version, so the others bring the whole model.
    void AnswerWithTags(Tags tags);
    /// As a backend of an earlier version, which breaks rules 5, 6 and 8 to 10: it takes every request as one that
    /// names no list, and its answers do not say what it applied. Tests hand each device one events key for good with
    /// it, as such a backend did: a device that is not told what was applied takes a line that no key that it has reads
    /// for one that was skipped.
    void IgnoreListNames(bool isIgnoring);

private:
    TestServer::Reply Answer(const TestServer::Request& request);
    TestServer::Reply Route(const TestServer::Request& request);
    /// A sign-in or a sync that it takes: rules 1 and 3 to 11 in their order.
    TestServer::Reply Exchange(const TestServer::Request& request, bool isSignIn);
    /// Applies what the body holds beyond what it repeats, by its clock at the request's arrival and the rules in
    /// force.
    AppliedList ApplyBody(const TestServer::Request& request, const std::optional<std::string>& listName,
                          DateTime arrival);
    /// A sign-in's answer hands out a new token, and its clock.
    void OpenSession(TestServer::Reply& reply, DateTime arrival);
    /// The answer to a sending that it has had, or the refusal of one that is older than one that it has had, which
    /// names the request's list and sending; none for a later one.
    [[nodiscard]] std::optional<TestServer::Reply> AnswerTaken(const TestServer::Request& request,
                                                               const std::string& listName, const Sending& sending);
    /// Keeps a sending that it took, with its answer, as the highest (rules 6 and 9).
    void Keep(Sending sending, const std::string& device, TestServer::Reply answer);
    /// How many lines of its list a request that names its sending is taken to have sent before (rule 8).
    [[nodiscard]] size_t CountedBefore(const TestServer::Request& request, const std::string& device) const;
    /// What it has applied of the request's body, which its memory of that sender gives, and remembers it (rules 10
    /// and 11). Under a name, it repeats no more than `sentBefore` of the list's lines.
    AppliedList Apply(const TestServer::Request& request, const std::optional<std::string>& listName,
                      size_t sentBefore);
    /// Applies the lines that read, by the calls of docs/backend.md, and appends the numbers of those that it skips,
    /// counted on from `lineCount` (rule 5). On the thread where the request's `EventContext` is installed.
    void ApplyLines(const std::string& body, int lineCount, std::vector<int>& skipped);
    /// None for a line that no key that it handed out reads.
    [[nodiscard]] std::unique_ptr<Ostrevan::IGameModelChangeEvent> ReadEvent(const std::string& line) const;
    /// The one that it answers the current version with.
    [[nodiscard]] std::optional<std::string> AnswerTag() const;

    std::chrono::steady_clock::time_point _clockStart = std::chrono::steady_clock::now();
    std::vector<Corvantis::AesParameters> _eventsKeys{Corvantis::AesParameters::Create()};
    mutable std::mutex _mutex;
    Account _account;
    Tamper _tamper;
    IdTokenCheck _idTokenCheck;
    std::vector<std::string> _tokens;
    Arrival _arrival;
    std::optional<Trip> _nextTrip;
    std::optional<TestServer::Request> _held;
    /// The last sign-in or sync on the way, whatever became of it.
    std::optional<TestServer::Request> _lastPut;
    TestServer::Reply _lastAnswer;
    bool _isAnsweringSignInsAsSyncs = false;
    bool _isIgnoringListNames = false;
    bool _isHandingOutANewKeyInEachAnswer = false;
    bool _isReadingByTheNewestKeyAlone = false;
    Tags _tags = Tags::Versioned;
    TestServer _server;
};
