#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "corvantis/encryption/AesEncryptionExt.h"
#include "corvantis/json/JsonExt.h"
#include "engine/http/HttpClient.h"
#include "interop/events/ChangeEvent.h"
#include "interop/events/ChangeResourceExt.h"
#include "interop/events/CharacterEvents.h"
#include "interop/events/InventoryEvents.h"
#include "interop/events/RewardEvents.h"
#include "interop/protocol/ResponseContent.h"
#include "runtime/reflection/Json.h"
#include "runtime/reflection/TypeOf.h"
#include "support/backend/TestBackend.h"
#include "support/core/Await.h"
#include "support/rules/SampleRules.h"

// Each test checks one rule of the backend's page, by its number there, against the test backend, with requests as
// the game makes them.

using namespace Corvantis;
using namespace Engine;
using namespace Ostrevan;
using namespace testing;

namespace {

/// The headers and the body of a sign-in or a sync, as the game writes them. An empty list names none, as a device of
/// an older version sends; an empty sending too.
struct Sent {
    std::string list = "phone.first";
    std::string sending;
    size_t sentBefore = 0;
    std::string previous;
    std::string previousSentBefore = "0";
    std::optional<std::string> etag;
    std::string body;
};

std::string Line(const IGameModelChangeEvent& changeEvent) {
    return JsonExt::ToJson<IGameModelChangeEvent>(changeEvent, SerializationType::Auto) + '\n';
}

/// The line of a pick-up of coins. Two of the same count are the same line, byte for byte, as the same pick-up at the
/// same place of two batches is.
std::string Coins(int count) {
    return Line(ChangeResourceEvent(SampleRules::COINS, count, EventPriority::Passive));
}

/// Pays out its coins, and then fails, as an event that a rule stops halfway would.
class HalfwayFailingEvent final : public ChangeEvent<HalfwayFailingEvent> {
public:
    [[nodiscard]] bool Try(const GameModel&) const override { return true; }

private:
    void ApplyExecute(GameModel& model) const override {
        ChangeResourceExt::ExecuteChangeResource(model, {SampleRules::COINS, 8});
        throw InvalidOperationException("It stops halfway.");
    }

    REFLECT(HalfwayFailingEvent, (IGameModelChangeEvent))
};

std::string Encrypted(const std::string& line, const AesParameters& key) {
    return AesEncryptionExt::EncryptStringToString(key, line.substr(0, line.size() - 1)) + '\n';
}

struct BackendTest : Test {
    SampleRules sample;
    std::shared_ptr<GameModelConfig> rules = sample.Build();
    TestBackend backend;
    /// The game's own bound on an exchange, which a test of far more work than a sync's widens.
    float requestTimeoutSeconds = HttpClient::DEFAULT_TIMEOUT_SECONDS;
    /// Of a sign-in, which it takes from then on.
    std::string token;

    BackendTest() {
        rules->Initialize();
        HttpClient::TrustOnly(backend.Server().Certificate());
        token = SignIn().Header("Authorization").value();
        backend.SetAccount({});
    }

    [[nodiscard]] HttpResponse Send(const std::string& target, const Sent& sent,
                                    std::vector<HttpHeader> headers = {}) const {
        return Await(Start(target, sent, std::move(headers)));
    }

    [[nodiscard]] Task<HttpResponse> Start(const std::string& target, const Sent& sent,
                                           std::vector<HttpHeader> headers = {}) const {
        if (!sent.list.empty()) {
            headers.push_back({"GameEventsList", sent.list});
            headers.push_back({"GameEventsSentBefore", std::to_string(sent.sentBefore)});
        }
        if (!sent.sending.empty()) headers.push_back({"GameEventsSending", sent.sending});
        if (!sent.previous.empty()) {
            headers.push_back({"GameEventsPreviousSending", sent.previous});
            headers.push_back({"GameEventsPreviousSentBefore", sent.previousSentBefore});
        }
        if (sent.etag) headers.push_back({"ETag", *sent.etag});
        return HttpClient(requestTimeoutSeconds)
            .Send({.method = HttpMethod::Put,
                   .url = backend.Server().Url() + target,
                   .headers = headers,
                   .body = sent.body});
    }

    [[nodiscard]] HttpResponse SignIn(const Sent& sent = {}) const {
        return Send("/api/SignInUser?FirebaseToken=guest-token&AnonId=x%25y", sent);
    }

    [[nodiscard]] HttpResponse Sync(const Sent& sent, std::optional<std::string> token = std::nullopt) const {
        return Await(StartSync(sent, std::move(token)));
    }

    [[nodiscard]] Task<HttpResponse> StartSync(const Sent& sent,
                                               std::optional<std::string> token = std::nullopt) const {
        return Start("/api/SyncModel", sent, {{"Authorization", "Bearer " + token.value_or(this->token)}});
    }

    /// What the backend has earned after a first sending, "1.a" with 1 coin, sendings that it refuses, and `second`,
    /// which sends that line again with 2 more, says that 1 went before, and names `previous` as the sending before it.
    [[nodiscard]] int EarnedAfterASecondSending(const std::vector<Sent>& refused, const std::string& previous,
                                                const std::string& previousSentBefore,
                                                const std::string& second = "2.b") {
        backend.SetAccount({});
        EXPECT_EQ(Sync({.sending = "1.a", .body = Coins(1)}).status, 200);
        for (const Sent& sent : refused) EXPECT_EQ(Sync(sent).status, 409) << sent.sending;
        EXPECT_EQ(Sync({.sending = second,
                        .sentBefore = 1,
                        .previous = previous,
                        .previousSentBefore = previousSentBefore,
                        .body = Coins(1) + Coins(2)})
                      .status,
                  200);
        return Earned();
    }

    /// The coins that the backend's model holds beyond a new player's.
    [[nodiscard]] int Earned() const {
        const auto coins = [](const GameModel& model) {
            return model.InventoryGameModel.ReadResource(SampleRules::COINS).Count;
        };
        return coins(backend.GetAccount().model.value()) - coins(rules->Create());
    }
};

std::optional<std::string> ModelOf(const HttpResponse& response) {
    return JsonExt::FromJson<ResponseContent>(response.body).modelJson;
}

/// What the answer says that the backend applied, in its header, or in its body where the header would be too long.
Json AppliedOf(const HttpResponse& response) {
    const std::optional<std::string> inBody =
        response.body.empty() ? std::nullopt : JsonExt::FromJson<ResponseContent>(response.body).appliedJson;
    return Json::Parse(response.Header("GameEventsApplied").value_or(inBody.value_or("null")));
}

std::vector<int> SkippedOf(const HttpResponse& response) {
    const Json applied = AppliedOf(response);
    const Json* listed = applied.IsObject() ? applied.Find("skipped") : nullptr;
    std::vector<int> skipped;
    if (!listed) ADD_FAILURE() << "The report lists no skipped lines.";
    for (const Json& number : listed ? listed->AsArray() : Json::Array()) skipped.push_back(int(number.AsInteger()));
    return skipped;
}

/// The calls that a backend runs.
TEST_F(BackendTest, AnEventThatThrowsLeavesTheModelAsItWas) {
    TypeModule("Tests").Add<HalfwayFailingEvent>("Tests");
    const HttpResponse response = Sync({.body = Coins(1) + Line(HalfwayFailingEvent()) + Coins(2)});
    ASSERT_EQ(response.status, 200);
    EXPECT_THAT(SkippedOf(response), IsEmpty()) << "it reads, and is applied";
    EXPECT_EQ(Earned(), 1 + 2);
}

/// Rule 1.
TEST_F(BackendTest, ASignInHandsOutATokenItsClockAKeyAndTheWholeModel) {
    // The second comes under the tag that the first gave: the device's run may not be able to read what it sent.
    for (const std::optional<std::string> etag : {std::optional<std::string>(), std::optional<std::string>("v1")}) {
        const HttpResponse response = SignIn({.etag = etag});
        ASSERT_EQ(response.status, 200);
        EXPECT_EQ(response.Header("Authorization"), backend.Tokens().back());
        EXPECT_NE(response.Header("Authorization"), token) << "each sign-in has a token of its own";
        const DateTime date = JsonExt::FromJson<DateTime>(response.Header("Date").value());
        EXPECT_LE(std::abs((date - backend.Now()).ticks), TimeSpan::FromSeconds(5).ticks);
        const auto key = JsonExt::FromJson<AesParameters>(response.Header("GameEventsAes").value());
        EXPECT_EQ(key.GetKeyBytes().size(), 32U);
        EXPECT_EQ(key.GetIvBytes().size(), 16U);
        EXPECT_EQ(JsonExt::FromJson<GameModel>(ModelOf(response).value()), backend.GetAccount().model);
        EXPECT_EQ(response.Header("ETag"), etag ? "v2" : "v1");
    }
}

/// Rule 2.
TEST_F(BackendTest, ASignInIsTakenWithAVerifiedIdTokenAndASyncWithItsTokenAlone) {
    // By the check of the tests' own sign-in service, which issued no such token.
    EXPECT_EQ(Send("/api/SignInUser?FirebaseToken=made-up&AnonId=x", {}).status, 401);
    // The query as the game encodes it: the service's token is "a+b/c==&%", whose + stays a +.
    const std::string signIn = "/api/SignInUser?FirebaseToken=a+b/c==%26%25&AnonId=x";
    backend.CheckIdTokensBy([](const std::string& idToken) { return idToken == "a+b/c==&%"; });
    for (const char* forged : {"/api/SignInUser?FirebaseToken=a%20b/c==%26%25&AnonId=x",
                               "/api/SignInUser?FirebaseToken=&AnonId=x", "/api/SignInUser?FirebaseToken=a+b/c=="}) {
        const HttpResponse response = Send(forged, {.sending = "1.a", .body = Coins(1)});
        EXPECT_EQ(response.status, 401) << forged;
        EXPECT_FALSE(response.Header("Authorization")) << forged;
    }
    EXPECT_FALSE(backend.GetAccount().model);
    EXPECT_EQ(Send(signIn, {.sending = "1.a", .body = Coins(1)}).status, 200);
    EXPECT_EQ(Earned(), 1);

    EXPECT_EQ(Sync({.sending = "2.b", .body = Coins(2)}, "another").status, 401);
    EXPECT_EQ(Earned(), 1);
    // The token of an earlier sign-in too, as another device of the player holds it.
    EXPECT_EQ(Sync({.sending = "2.b", .body = Coins(2)}).status, 200);
    EXPECT_EQ(Earned(), 3);
}

/// Rule 3.
TEST_F(BackendTest, ASyncLeavesOutTheModelOnlyWhereItsTagIsTheModelsLast) {
    const struct {
        const char* what;
        std::function<std::optional<std::string>(BackendTest&)> tag;
        bool hasModel;
    } cases[] = {
        {"the tag of the last answer", [](BackendTest&) { return "v1"; }, false},
        {"no tag", [](BackendTest&) { return std::nullopt; }, true},
        {"an older tag", [](BackendTest&) { return "v0"; }, true},
        {"the tag of the last answer, after another device's sync",
         [](BackendTest& test) {
             test.backend.SyncAnotherDevice(Coins(2));
             return "v1";
         },
         true},
        {"a tag that it gives every version",
         [](BackendTest& test) {
             test.backend.AnswerWithTags(TestBackend::Tags::Unchanging);
             return "v";
         },
         true},
    };
    for (const auto& c : cases) {
        backend.SetAccount({});
        backend.AnswerWithTags(TestBackend::Tags::Versioned);
        ASSERT_EQ(SignIn().Header("ETag"), "v1");
        const HttpResponse response = Sync({.etag = c.tag(*this), .body = Coins(1)});
        EXPECT_EQ(ModelOf(response).has_value(), c.hasModel) << c.what;
        EXPECT_NE(response.Header("ETag"), "v1") << c.what;
        if (c.hasModel) EXPECT_EQ(JsonExt::FromJson<GameModel>(*ModelOf(response)), backend.GetAccount().model);
    }
}

/// Rule 5.
TEST_F(BackendTest, EachLineIsAppliedOrSkipped) {
    const AesParameters key = JsonExt::FromJson<AesParameters>(SignIn().Header("GameEventsAes").value());
    const std::string encrypted = Encrypted(Coins(2), key);
    const std::string body = Coins(1) + encrypted + Line(UpgradeCharacterEvent(99, 1)) +
                             R"({"Count":4})"
                             "\n" +
                             encrypted.substr(0, 10) + "\n" + "\n" + Encrypted(Coins(8), AesParameters::Create()) +
                             Coins(16).substr(0, Coins(16).size() - 1);
    const HttpResponse response = Sync({.sending = "1.k", .body = body});
    const Json applied = AppliedOf(response);
    EXPECT_EQ(applied.Find("list")->AsString(), "phone.first");
    EXPECT_EQ(applied.Find("sending")->AsString(), "1.k");
    EXPECT_EQ(applied.Find("lines")->AsInteger(), 8);
    // Not an event, torn, blank, and by a key that it never handed out; the upgrade of a character that the rules do
    // not have reads, and changes nothing; the last line, without its line break, is a line all the same.
    EXPECT_THAT(SkippedOf(response), ElementsAre(4, 5, 6, 7));
    EXPECT_EQ(Earned(), 1 + 2 + 16);
}

/// Rule 5.
TEST_F(BackendTest, AReportTooLongForAHeaderIsInTheBody) {
    constexpr size_t LONGEST_IN_A_HEADER = 4096;
    // The numbers of the blank lines come to just below 4 KiB, and just above.
    for (const int blank : {1000, 1100}) {
        backend.SetAccount({});
        const HttpResponse response = Sync({.sending = "1.k", .body = Coins(1) + std::string(blank, '\n')});
        const std::optional<std::string> header = response.Header("GameEventsApplied");
        const std::optional<std::string> inBody = JsonExt::FromJson<ResponseContent>(response.body).appliedJson;
        const std::string text = header.value_or(inBody.value_or(""));
        EXPECT_EQ(!header, text.size() > LONGEST_IN_A_HEADER) << blank;
        EXPECT_EQ(!inBody, text.size() <= LONGEST_IN_A_HEADER) << blank;
        const Json applied = Json::Parse(text);
        EXPECT_EQ(applied.Find("lines")->AsInteger(), 1 + blank) << blank;
        EXPECT_EQ(SkippedOf(response).size(), size_t(blank)) << blank;
        EXPECT_EQ(SkippedOf(response).back(), 1 + blank) << blank;
    }
}

/// Rule 4.
TEST_F(BackendTest, LinesAreReadByTheKeysThatItHandedOut) {
    const struct {
        const char* what;
        bool isReadingByTheNewestAlone;
        bool isByTheFirstKey;
        std::vector<int> skipped;
    } cases[] = {
        {"by any key, a line of the first", false, true, {}},
        {"by the newest alone, a line of the first", true, true, {1}},
        {"by the newest alone, a line of the newest", true, false, {}},
    };
    for (const auto& c : cases) {
        backend.SetAccount({});
        backend.ReadLinesByTheNewestKeyAlone(c.isReadingByTheNewestAlone);
        const AesParameters first = JsonExt::FromJson<AesParameters>(SignIn().Header("GameEventsAes").value());
        backend.ChangeEventsKey();
        const AesParameters newest = backend.EventsKey();
        const HttpResponse response = Sync({.body = Encrypted(Coins(1), c.isByTheFirstKey ? first : newest)});
        EXPECT_EQ(JsonExt::FromJson<AesParameters>(response.Header("GameEventsAes").value()), newest) << c.what;
        EXPECT_EQ(SkippedOf(response), c.skipped) << c.what;
        EXPECT_EQ(Earned(), c.skipped.empty() ? 1 : 0) << c.what;
    }
}

/// Rule 6.
TEST_F(BackendTest, ASendingIsTakenOnceAndNoneAfterALaterOne) {
    // Past 2^53 a double holds only every second number, so that one of two numbers in a row reads as the other.
    const struct {
        const char* what;
        const char* taken;
        const char* sending;
        int status;
        int earned;
    } cases[] = {
        {"the same again", "5.a", "5.a", 200, 1},
        {"the same number under another key", "5.a", "5.b", 409, 1},
        {"a lower number", "5.a", "4.c", 409, 1},
        {"a higher number", "5.a", "6.d", 200, 3},
        {"a number of 2^63, which reads as none", "5.a", "9223372036854775808.e", 200, 3},
        {"a number of 0, which reads as none", "5.a", "0.e", 200, 3},
        {"no key, which reads as none", "5.a", "6.", 200, 3},
        {"one higher past 2^53", "9007199254740992.a", "9007199254740993.a", 200, 3},
        {"one lower past 2^53", "9007199254740993.a", "9007199254740992.a", 409, 1},
        {"the same again past 2^62", "4611686018427387905.a", "4611686018427387905.a", 200, 1},
        {"one lower than 2^63 - 1", "9223372036854775807.a", "9223372036854775806.a", 409, 1},
    };
    for (const auto& c : cases) {
        backend.SetAccount({});
        const HttpResponse first = Sync({.sending = c.taken, .body = Coins(1)});
        const HttpResponse response = Sync({.sending = c.sending, .sentBefore = 1, .body = Coins(1) + Coins(2)});
        EXPECT_EQ(response.status, c.status) << c.what;
        EXPECT_EQ(Earned(), c.earned) << c.what;
        const Json applied = AppliedOf(response);
        if (c.status == 409) {
            const std::string_view taken = c.taken;
            EXPECT_EQ(response.Header("GameEventsSending"), taken.substr(0, taken.find('.'))) << c.what;
            EXPECT_EQ(applied.Find("sending")->AsString(), c.sending) << c.what;
            EXPECT_EQ(applied.Find("list")->AsString(), "phone.first") << c.what;
            EXPECT_EQ(applied.Find("lines")->AsInteger(), 0) << c.what;
            EXPECT_THAT(SkippedOf(response), IsEmpty()) << c.what;
        } else if (c.earned == 1) {
            EXPECT_EQ(response.body, first.body) << c.what;
            EXPECT_EQ(response.Header("GameEventsApplied"), first.Header("GameEventsApplied")) << c.what;
        } else {
            // Also one that reads as none.
            ASSERT_NE(applied.Find("sending"), nullptr) << c.what;
            EXPECT_EQ(applied.Find("sending")->AsString(), c.sending) << c.what;
        }
    }
    // Taken as none, a sending is not kept: 5 is still the highest.
    backend.SetAccount({});
    ASSERT_EQ(Sync({.sending = "5.a"}).status, 200);
    for (const char* none : {"9223372036854775808.e", "0.e", "6."})
        ASSERT_EQ(Sync({.sending = none}).status, 200) << none;
    EXPECT_EQ(Sync({.sending = "5.b"}).status, 409);
}

/// The device's part of a list's name, which changes with a new list after an update.
TEST_F(BackendTest, ADevicesPartThatItHasNeverSeenIsANewDevice) {
    ASSERT_EQ(Sync({.list = "old.waiting", .sending = "5.a", .body = Coins(1)}).status, 200);
    // Lower than the other part's highest, and beginning as its list: neither counts for a part of its own.
    ASSERT_EQ(Sync({.list = "new.next", .sending = "3.b", .sentBefore = 1, .body = Coins(1) + Coins(2)}).status, 200);
    EXPECT_EQ(Earned(), 1 + 1 + 2);
    // The other part keeps its own: its list sent again has the line that it repeats skipped, and its sendings go on.
    ASSERT_EQ(
        Sync({.list = "old.waiting", .sending = "6.c", .sentBefore = 1, .previous = "5.a", .body = Coins(1) + Coins(4)})
            .status,
        200);
    EXPECT_EQ(Earned(), 1 + 1 + 2 + 4);
    for (const auto& [list, sending, highest] :
         {std::tuple("old.waiting", "4.d", "6"), std::tuple("new.next", "2.e", "3")}) {
        const HttpResponse refused = Sync({.list = list, .sending = sending});
        EXPECT_EQ(refused.status, 409) << list;
        EXPECT_EQ(refused.Header("GameEventsSending"), highest) << list;
    }
}

/// Rule 7.
TEST_F(BackendTest, RequestsOfOneAccountThatComeTogetherAreTakenOneByOne) {
    // Long enough that applying it takes a while: a copy that looked up the kept sending meanwhile would find none, and
    // a request of another part that applied its lines meanwhile would have them or these lost.
    constexpr int LINES = 4096;
    constexpr int COPIES = 3;
    std::string body;
    for (int line = 0; line < LINES; ++line) body += Coins(1);
    std::mutex mutex;
    std::condition_variable arrived;
    int arrivals = 0;
    backend.SetArrival([&](const TestBackend::Account&) {
        std::unique_lock lock(mutex);
        ++arrivals;
        arrived.notify_all();
        // None goes on until all have come, however long a busy machine takes to send them: a backend that took them
        // one at a time before they arrived would hang here until the test's time runs out.
        arrived.wait(lock, [&] { return arrivals > COPIES; });
    });
    std::vector<Task<HttpResponse>> copies;
    for (int copy = 0; copy < COPIES; ++copy) copies.push_back(StartSync({.sending = "1.a", .body = body}));
    const Task<HttpResponse> anotherPart = StartSync({.list = "tablet.first", .sending = "1.a", .body = body});
    std::vector<HttpResponse> answers;
    for (const Task<HttpResponse>& copy : copies) answers.push_back(Await(copy));
    ASSERT_EQ(Await(anotherPart).status, 200);
    backend.SetArrival({});

    EXPECT_EQ(Earned(), 2 * LINES);
    for (const HttpResponse& answer : answers) {
        ASSERT_EQ(answer.status, 200);
        EXPECT_TRUE(answer.body == answers[0].body) << "the same model";
        EXPECT_EQ(answer.Header("ETag"), answers[0].Header("ETag"));
        EXPECT_EQ(answer.Header("GameEventsApplied"), answers[0].Header("GameEventsApplied"));
    }
}

/// Rule 8.
TEST_F(BackendTest, TheCountBeforeARequestIsTakenBackOverASendingThatDidNotCount) {
    const struct {
        const char* what;
        std::vector<Sent> refused;
        const char* previous;
        const char* previousSentBefore;
        int earned;
        const char* second = "2.b";
    } cases[] = {
        {"none, as the first after a refusal", {}, "", "0", 3},
        {"the highest that it took", {}, "1.a", "0", 3},
        {"one that never reached it", {}, "2.lost", "0", 4},
        {"one that never reached it, whose count is no number", {}, "2.lost", "x", 4},
        {"one that never reached it, with the highest number that it took", {}, "1.lost", "0", 4},
        {"one that it refused with 0 before it", {{.sending = "1.q", .sentBefore = 0}}, "1.q", "1", 4},
        {"one that it refused with 1 before it", {{.sending = "1.q", .sentBefore = 1}}, "1.q", "0", 3},
        {"one that never reached it, by a request whose sending counts as none", {}, "2.lost", "0", 4, "2."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EarnedAfterASecondSending(c.refused, c.previous, c.previousSentBefore, c.second), c.earned) << c.what;
    }

    // A late copy of a sending that it took, refused once a higher one came, leaves the lines that it sent counted.
    backend.SetAccount({});
    ASSERT_EQ(Sync({.sending = "1.a", .body = Coins(1)}).status, 200);
    ASSERT_EQ(Sync({.sending = "2.c", .sentBefore = 1, .previous = "1.a", .body = Coins(1) + Coins(4)}).status, 200);
    ASSERT_EQ(Sync({.sending = "1.a", .body = Coins(1)}).status, 409);
    ASSERT_EQ(Sync({.sending = "3.d", .sentBefore = 1, .previous = "1.a", .body = Coins(1) + Coins(2)}).status, 200);
    EXPECT_EQ(Earned(), 1 + 4 + 2);
}

/// Rule 9.
TEST_F(BackendTest, TheEightLatestSendingsTakenAndRefusedAreKept) {
    // Each says that nothing went before it.
    std::vector<Sent> refused;
    for (int refusal = 1; refusal <= 9; ++refusal) refused.push_back({.sending = fmt::format("1.k{}", refusal)});
    EXPECT_EQ(EarnedAfterASecondSending(refused, "1.k2", "1"), 4);
    // The first has been pushed out, so what the request says of it stands.
    EXPECT_EQ(EarnedAfterASecondSending(refused, "1.k1", "1"), 3);

    // After "1.a", a copy of the data folder that shares the part sends higher ones, which it takes, and then this copy
    // sends one that it refuses, which names "1.a": the count that it takes for that refusal is the line that "1.a"
    // sent, unless "1.a" has been pushed out, as the ninth latest that it took.
    for (const auto& [takenSince, earned] :
         {std::pair(1, 1 + 4 + 2), std::pair(7, 1 + 4 + 2), std::pair(8, 1 + 4 + 3)}) {
        backend.SetAccount({});
        ASSERT_EQ(Sync({.sending = "1.a", .body = Coins(1)}).status, 200);
        for (int sending = 2; sending <= 1 + takenSince; ++sending) {
            ASSERT_EQ(Sync({.sending = fmt::format("{}.copy", sending),
                            .sentBefore = sending == 2 ? 1U : 2U,
                            .previous = sending == 2 ? "1.a" : fmt::format("{}.copy", sending - 1),
                            .body = Coins(1) + Coins(4)})
                          .status,
                      200);
        }
        const Sent refusal{.sending = "2.q", .sentBefore = 1, .previous = "1.a", .body = Coins(1) + Coins(2)};
        ASSERT_EQ(Sync(refusal).status, 409);
        ASSERT_EQ(Sync({.sending = "100.b",
                        .sentBefore = 1,
                        .previous = "2.q",
                        .previousSentBefore = "1",
                        .body = Coins(1) + Coins(2)})
                      .status,
                  200);
        EXPECT_EQ(Earned(), earned) << takenSince << " taken since";
    }
}

/// Rule 10.
TEST_F(BackendTest, AListSentAgainHasWhatItRepeatsSkipped) {
    const struct {
        const char* what;
        std::vector<Sent> then;
        int earned;
    } cases[] = {
        {"sent again after a lost answer", {{.sentBefore = 2, .body = Coins(1) + Coins(2) + Coins(4)}}, 7},
        {"said to repeat more than it kept", {{.sentBefore = 5, .body = Coins(1) + Coins(2) + Coins(4)}}, 7},
        {"said to repeat one line", {{.sentBefore = 1, .body = Coins(1) + Coins(2) + Coins(4)}}, 9},
        {"said to repeat none", {{.sentBefore = 0, .body = Coins(1) + Coins(2) + Coins(4)}}, 10},
        {"not beginning as the last", {{.sentBefore = 2, .body = Coins(2) + Coins(1) + Coins(4)}}, 10},
        {"under another name of the device",
         {{.list = "phone.second", .sentBefore = 2, .body = Coins(1) + Coins(2)}},
         6},
        {"another name, then the first again",
         {{.list = "phone.second", .body = Coins(8)}, {.sentBefore = 2, .body = Coins(1) + Coins(2)}},
         14},
        // A copy of the data folder put back in its own place sends the list that the folder has sent more of; its
        // answer is lost, and it sends the list again. Kept as all that came under the name, the list would no longer
        // begin that one, and the copy's lines would count twice.
        {"by a copy and the folder that it was made of",
         {{.sentBefore = 2, .body = Coins(1) + Coins(2) + Coins(4)},
          {.sentBefore = 2, .body = Coins(1) + Coins(2) + Coins(8)},
          {.sentBefore = 3, .body = Coins(1) + Coins(2) + Coins(8) + Coins(16)}},
         31},
    };
    for (const auto& c : cases) {
        backend.SetAccount({});
        ASSERT_EQ(Sync({.body = Coins(1) + Coins(2)}).status, 200);
        for (const Sent& sent : c.then) ASSERT_EQ(Sync(sent).status, 200) << c.what;
        EXPECT_EQ(Earned(), c.earned) << c.what;
    }
}

/// Rule 11.
TEST_F(BackendTest, AListThatNamesNoneIsToldBySentAgainByItsTag) {
    const struct {
        const char* what;
        Sent then;
        int earned;
    } cases[] = {
        {"sent again under the tag that it came under", {.list = "", .etag = "v1", .body = Coins(1) + Coins(2)}, 3},
        {"a new list under the tag of its answer", {.list = "", .etag = "v2", .body = Coins(1) + Coins(2)}, 4},
        {"sent again with its first name", {.etag = "v1", .body = Coins(1) + Coins(2)}, 3},
    };
    for (const auto& c : cases) {
        backend.SetAccount({});
        ASSERT_EQ(SignIn({.list = ""}).Header("ETag"), "v1");
        ASSERT_EQ(Sync({.list = "", .etag = "v1", .body = Coins(1)}).Header("ETag"), "v2");
        const HttpResponse response = Sync(c.then);
        ASSERT_EQ(response.status, 200) << c.what;
        EXPECT_EQ(Earned(), c.earned) << c.what;
        // The device would send again a line that it names.
        if (!c.then.list.empty()) EXPECT_THAT(SkippedOf(response), IsEmpty()) << c.what;
    }

    // A new player's first list, which came under no tag, is sent again under none.
    backend.SetAccount({});
    ASSERT_EQ(Sync({.list = "", .body = Coins(1)}).status, 200);
    ASSERT_EQ(Sync({.body = Coins(1) + Coins(2)}).status, 200);
    EXPECT_EQ(Earned(), 1 + 2);
}

/// Rule 12.
TEST_F(BackendTest, ADaysOpeningIsBoundedByItsClock) {
    const DateTime now = backend.Now();
    const DateTime yesterday = now - TimeSpan::FromDays(1);
    const struct {
        const char* what;
        DateTime first;
        DateTime second;
        int day;
    } cases[] = {
        {"an opening that says that it came tomorrow", now, now + TimeSpan::FromDays(1), 0},
        {"an opening of the next day", yesterday, now, 1},
        {"an opening with no time, which goes by its clock", yesterday, DateTime(), 1},
    };
    for (const auto& c : cases) {
        backend.SetAccount({});
        ASSERT_EQ(Sync({.body = Line(LogInEvent(c.first)) + Line(LogInEvent(c.second))}).status, 200);
        const DailyReward opened = backend.GetAccount().model->DailyRewardsGameModel.DailyReward;
        EXPECT_EQ(opened.CurrentRewardDayIndex, c.day) << c.what;
        EXPECT_LE(opened.CheckingDate, backend.Now()) << c.what;
    }
}

/// Rule 13.
TEST_F(BackendTest, TakesTheLongestList) {
    constexpr size_t LONGEST = 64 << 20;
    const std::string line = Coins(1);
    std::string body;
    body.reserve(LONGEST);
    while (body.size() + line.size() <= LONGEST) body += line;
    // The backend takes half a minute to apply 64 MiB of lines through the sanitizers on an idle machine, and minutes
    // on a busy one: the exchange may take twenty times as long as on the idle one, so that only a hang fails it.
    requestTimeoutSeconds = 600;
    const HttpResponse response = Sync({.body = body});
    ASSERT_EQ(response.status, 200);
    EXPECT_EQ(AppliedOf(response).Find("lines")->AsInteger(), int64_t(body.size() / line.size()));
    EXPECT_EQ(Earned(), int(body.size() / line.size()));
}

}  // namespace
