#include "support/backend/TestBackend.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <span>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "corvantis/encryption/AesEncryptionExt.h"
#include "corvantis/json/JsonExt.h"
#include "interop/events/RewardEvents.h"
#include "interop/protocol/ResponseContent.h"
#include "interop/rules/EventContext.h"
#include "interop/rules/GameModelConfig.h"
#include "interop/rules/RulesCheck.h"
#include "runtime/core/Guid.h"
#include "runtime/core/Text.h"
#include "runtime/reflection/Json.h"

using namespace Corvantis;
using namespace Ostrevan;

namespace {

constexpr size_t MAX_HEADER_VALUE_LENGTH = 4096;

/// A device sends back no tag that it cannot put in a header, which it drops, nor an empty one (rule 11).
std::optional<std::string> AsSentBack(std::optional<std::string> etag) {
    constexpr unsigned char DELETE = 0x7f;
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == DELETE; };
    if (!etag || etag->empty() || etag->size() > MAX_HEADER_VALUE_LENGTH || std::ranges::any_of(*etag, isControl))
        return std::nullopt;
    return etag;
}

/// The lines of a body, each without its line break.
std::vector<std::string> LinesOf(const std::string& body) {
    std::vector<std::string> lines = Text::Split(body, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

/// The bytes of the first `count` lines of a body, line breaks included.
size_t LengthOfLines(std::string_view body, size_t count) {
    size_t length = 0;
    for (; count > 0 && length < body.size(); --count) length = std::min(body.find('\n', length), body.size()) + 1;
    return std::min(length, body.size());
}

/// How many lines of the list a request says that the device sent before, or, under that name, its previous sending
/// had; 0 where it does not say.
size_t SentBefore(const TestServer::Request& request, const char* name = "GameEventsSentBefore") {
    const std::optional<std::string> text = request.Header(name);
    return text ? Text::TryParseDecimal(*text).value_or(0) : 0;
}

/// The sending that a request names, with its key; none where it names none, as an older device's, or one that does
/// not read as a number of 1 to 2^63 - 1, a dot and a key (rule 6).
std::optional<TestBackend::Sending> SendingOf(const TestServer::Request& request) {
    const std::optional<std::string> text = request.Header("GameEventsSending");
    if (!text) return std::nullopt;
    const size_t dot = text->find('.');
    if (dot == std::string::npos || dot + 1 == text->size()) return std::nullopt;
    const std::optional<uint64_t> number = Text::TryParseDecimal(std::string_view(*text).substr(0, dot));
    if (!number || *number == 0 || *number > uint64_t(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return TestBackend::Sending{.number = *number, .key = text->substr(dot + 1)};
}

/// As a request names it.
std::string NameOf(const TestBackend::Sending& sending) {
    return fmt::format("{}.{}", sending.number, sending.key);
}

/// The ID token of a sign-in, each `%` and two hexadecimal digits read as the byte that they stand for; none for
/// another request.
std::optional<std::string> IdTokenOf(std::string_view target) {
    constexpr std::string_view SIGN_IN = "/api/SignInUser?FirebaseToken=";
    if (!target.starts_with(SIGN_IN)) return std::nullopt;
    const std::string_view encoded = target.substr(SIGN_IN.size(), target.find('&') - SIGN_IN.size());
    std::string idToken;
    for (size_t index = 0; index < encoded.size(); ++index) {
        unsigned byte = 0;
        constexpr int HEXADECIMAL = 16;
        const char* digits = encoded.data() + index + 1;
        if (encoded[index] == '%' && index + 2 < encoded.size() &&
            std::from_chars(digits, digits + 2, byte, HEXADECIMAL).ptr == digits + 2) {
            idToken += static_cast<char>(byte);
            index += 2;
        } else {
            idToken += encoded[index];
        }
    }
    return idToken;
}

/// The device's part of a list's name; none for a request that names no list, as an older device's.
std::optional<std::string> DeviceOf(const std::optional<std::string>& listName) {
    if (!listName) return std::nullopt;
    const size_t separator = listName->find('.');
    if (separator == 0 || separator == std::string::npos || separator + 1 == listName->size()) return std::nullopt;
    return listName->substr(0, separator);
}

/// The list that a request names, where the name has a device's part.
std::optional<std::string> ListNameOf(const TestServer::Request& request) {
    std::optional<std::string> listName = request.Header("GameEventsList");
    return DeviceOf(listName) ? listName : std::nullopt;
}

/// What it did with a request's lines (rule 5), which names the list and the sending as the request sent them, also a
/// sending that does not read as one.
std::string ReportOf(const TestServer::Request& request, const std::string& listName, size_t lines,
                     const std::vector<int>& skipped) {
    Json::Object report{{"list", listName}};
    if (const std::optional<std::string> sending = request.Header("GameEventsSending")) {
        report.emplace_back("sending", *sending);
    }
    report.emplace_back("lines", lines);
    report.emplace_back("skipped", Json::Array(skipped.begin(), skipped.end()));
    return Json(std::move(report)).ToString();
}

/// Rule 5: in the header, or in the body where a header would be too long for it.
void Report(std::string report, TestServer::Reply& reply, ResponseContent& content) {
    if (report.size() > MAX_HEADER_VALUE_LENGTH) {
        content.appliedJson = std::move(report);
    } else {
        reply.headers.push_back({"GameEventsApplied", std::move(report)});
    }
}

/// An answer's body holds only the members that it has, each a JSON text.
std::string BodyOf(const ResponseContent& content) {
    Json::Object body;
    for (const auto& [name, member] :
         {std::pair("modelJson", &content.modelJson), std::pair("configJson", &content.configJson),
          std::pair("appliedJson", &content.appliedJson)}) {
        if (*member) body.emplace_back(name, **member);
    }
    return Json(std::move(body)).ToString();
}

/// A day's opening decides by the time that the device says that it sent it, which is the device's word (rule 12).
void BoundAcceptedTime(IGameModelChangeEvent& changeEvent, DateTime arrival) {
    const auto bound = [arrival](DateTime& acceptedTime) { acceptedTime = std::min(acceptedTime, arrival); };
    if (auto* opening = dynamic_cast<IncrementDailyRewardEvent*>(&changeEvent)) bound(opening->acceptedTime);
    if (auto* logIn = dynamic_cast<LogInEvent*>(&changeEvent)) bound(logIn->acceptedTime);
}

}  // namespace

TestBackend::TestBackend(TestServer::Scheme scheme)
    : _idTokenCheck([](const std::string& idToken) {
          return std::ranges::find(ISSUED_ID_TOKENS, idToken) != ISSUED_ID_TOKENS.end();
      }),
      _server([this](const TestServer::Request& request) { return Answer(request); }, scheme) {}

DateTime TestBackend::Now() const {
    using Tick = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    const Tick elapsed = std::chrono::duration_cast<Tick>(std::chrono::steady_clock::now() - _clockStart);
    return *DateTime::TryParse(SERVER_TIME) + TimeSpan{elapsed.count()};
}

Corvantis::AesParameters TestBackend::EventsKey() const {
    const std::scoped_lock lock(_mutex);
    return _eventsKeys.back();
}

void TestBackend::ChangeEventsKey() {
    const std::scoped_lock lock(_mutex);
    _eventsKeys.push_back(AesParameters::Create());
}

TestBackend::Account TestBackend::GetAccount() const {
    const std::scoped_lock lock(_mutex);
    return _account;
}

void TestBackend::SetAccount(Account account) {
    const std::scoped_lock lock(_mutex);
    _account = std::move(account);
}

void TestBackend::ChangeModel(const std::function<void(GameModel&)>& change) {
    const std::scoped_lock lock(_mutex);
    if (!_account.model) _account.model = GameModelConfig::Current()->Create();
    change(*_account.model);
    ++_account.version;
}

void TestBackend::SyncAnotherDevice(const std::string& body) {
    const std::scoped_lock lock(_mutex);
    const std::string listName = "another-device." + Guid::NewGuid().ToString();
    std::ignore = Exchange({.method = "PUT", .headers = {{"GameEventsList", listName}}, .body = body}, false);
}

std::vector<std::string> TestBackend::Tokens() const {
    const std::scoped_lock lock(_mutex);
    return _tokens;
}

void TestBackend::SetNextTrip(Trip trip) {
    const std::scoped_lock lock(_mutex);
    _nextTrip = trip;
}

void TestBackend::ReleaseHeld() {
    const std::scoped_lock lock(_mutex);
    if (_held) std::ignore = Route(*std::exchange(_held, std::nullopt));
}

void TestBackend::SetTamper(Tamper tamper) {
    const std::scoped_lock lock(_mutex);
    _tamper = std::move(tamper);
}

void TestBackend::AnswerSignInsAsSyncs(bool isAnswering) {
    const std::scoped_lock lock(_mutex);
    _isAnsweringSignInsAsSyncs = isAnswering;
}

void TestBackend::AnswerWithTags(Tags tags) {
    const std::scoped_lock lock(_mutex);
    _tags = tags;
}

void TestBackend::HandOutANewEventsKeyInEachAnswer(bool isHandingOut) {
    const std::scoped_lock lock(_mutex);
    _isHandingOutANewKeyInEachAnswer = isHandingOut;
}

void TestBackend::ReadLinesByTheNewestKeyAlone(bool isReading) {
    const std::scoped_lock lock(_mutex);
    _isReadingByTheNewestKeyAlone = isReading;
}

void TestBackend::IgnoreListNames(bool isIgnoring) {
    const std::scoped_lock lock(_mutex);
    _isIgnoringListNames = isIgnoring;
}

void TestBackend::CheckIdTokensBy(IdTokenCheck check) {
    const std::scoped_lock lock(_mutex);
    _idTokenCheck = std::move(check);
}

void TestBackend::SetArrival(Arrival arrival) {
    const std::scoped_lock lock(_mutex);
    _arrival = std::move(arrival);
}

TestServer::Reply TestBackend::Answer(const TestServer::Request& request) {
    // Called without the lock, which what it watches may take.
    Arrival arrival;
    Account before;
    {
        const std::scoped_lock lock(_mutex);
        arrival = _arrival;
        if (arrival) before = _account;
    }
    if (arrival) arrival(before);
    // Rule 7: from the look-up of its sending to what it keeps, one request at a time, whatever threads they came on.
    const std::scoped_lock lock(_mutex);
    constexpr int GATEWAY_TIMEOUT = 504;
    TestServer::Reply reply;
    // A look for the connection goes its way.
    const std::optional<Trip> trip = request.method == "PUT" ? std::exchange(_nextTrip, std::nullopt) : std::nullopt;
    if (!trip) {
        reply = Route(request);
    } else if (*trip == Trip::Twice) {
        std::ignore = Route(request);
        reply = Route(request);
    } else if (*trip == Trip::Held) {
        _held = request;
        reply = {.status = GATEWAY_TIMEOUT};
    } else if (*trip == Trip::AnsweredForALateCopy) {
        std::ignore = Route(request);
        reply = Route(_lastPut.value());
    } else if (*trip == Trip::AnswerLost) {
        std::ignore = Route(request);
        reply = {.status = GATEWAY_TIMEOUT};
    } else {
        reply = _lastAnswer;
    }
    if (request.method == "PUT") _lastPut = request;
    if (_tamper) _tamper(reply);
    _lastAnswer = reply;
    return reply;
}

// The names are spelled out, not shared with the client, so that a change of the protocol fails a test.
TestServer::Reply TestBackend::Route(const TestServer::Request& request) {
    if (request.method == "GET") return {.status = request.target == "/" ? 200 : 404};
    if (const std::optional<std::string> idToken = IdTokenOf(request.target)) {
        return _idTokenCheck(*idToken) ? Exchange(request, true) : TestServer::Reply{.status = 401};
    }
    const std::optional<std::string> authorization = request.Header("Authorization");
    const auto isHandedOut = [&](const std::string& token) { return authorization == "Bearer " + token; };
    if (std::ranges::none_of(_tokens, isHandedOut)) return {.status = 401};
    if (request.target == "/api/SyncModel") return Exchange(request, false);
    return {.status = request.target == "/api/SignOutUser" ? 200 : 404};
}

TestServer::Reply TestBackend::Exchange(const TestServer::Request& request, bool isSignIn) {
    const std::optional<std::string> listName = _isIgnoringListNames ? std::nullopt : ListNameOf(request);
    // A request of a device that does not number its sendings goes by the rules of the lists alone.
    const std::optional<Sending> sending = listName ? SendingOf(request) : std::nullopt;
    if (sending) {
        if (std::optional<TestServer::Reply> taken = AnswerTaken(request, *listName, *sending)) return *taken;
    }

    const std::optional<std::string> etag = request.Header("ETag");
    // Rules 1 and 3: the tag agrees where it is the one that the model had just before this request.
    const bool isTagCurrent = _tags == Tags::Versioned && etag == AnswerTag();
    const bool isModelLeftOut = isTagCurrent && (!isSignIn || _isAnsweringSignInsAsSyncs);
    const DateTime arrival = Now();
    const AppliedList applied = ApplyBody(request, listName, arrival);
    ++_account.version;
    if (!listName) {
        _account.lastEtag = etag;
        _account.answeredEtag = AsSentBack(AnswerTag());
    }
    if (_isHandingOutANewKeyInEachAnswer) _eventsKeys.push_back(AesParameters::Create());

    ResponseContent content;
    if (!isModelLeftOut) content.modelJson = JsonExt::ToJson(*_account.model, SerializationType::Auto);
    TestServer::Reply reply{.headers = {{"GameEventsAes", JsonExt::ToJson(_eventsKeys.back())}}};
    if (listName) Report(ReportOf(request, *listName, LinesOf(request.body).size(), applied.skipped), reply, content);
    if (const std::optional<std::string> answeredEtag = AnswerTag()) reply.headers.push_back({"ETag", *answeredEtag});
    if (isSignIn) OpenSession(reply, arrival);
    reply.body = BodyOf(content);
    if (sending) Keep(*sending, *DeviceOf(listName), reply);
    return reply;
}

TestBackend::AppliedList TestBackend::ApplyBody(const TestServer::Request& request,
                                                const std::optional<std::string>& listName, DateTime arrival) {
    if (!_account.model) _account.model = GameModelConfig::Current()->Create();
    // It serves the rules in force, to which its model is refitted as the device's is.
    GameModelConfig::Current()->TryUpdate(*_account.model);
    // The events read its clock, as it stood when the request came, and the rules in force, not those of the device in
    // this process.
    const ServerTimeService clock = ServerTimeService::StandingAt(arrival);
    const EventContext context(GameModelConfig::Current(), clock);
    const EventContext::Scope installed(context);
    return Apply(request, listName, listName ? CountedBefore(request, *DeviceOf(listName)) : SentBefore(request));
}

void TestBackend::OpenSession(TestServer::Reply& reply, DateTime arrival) {
    std::string token = "bearer-" + Guid::NewGuid().ToString();
    reply.headers.insert(reply.headers.end(), {{"Authorization", token}, {"Date", JsonExt::ToJson(arrival)}});
    _tokens.push_back(std::move(token));
}

std::optional<TestServer::Reply> TestBackend::AnswerTaken(const TestServer::Request& request,
                                                          const std::string& listName, const Sending& sending) {
    constexpr int CONFLICT = 409;
    const std::string device = *DeviceOf(listName);
    const auto taken = _account.sendings.find(device);
    if (taken == _account.sendings.end() || sending.number > taken->second.number) return std::nullopt;
    if (sending.number == taken->second.number && sending.key == taken->second.key) return taken->second.answer;
    // The device may never hear of this, and its next request names this sending as the one that raised its count.
    std::vector<RefusedSending>& refusals = _account.refusals[device];
    const std::string name = *request.Header("GameEventsSending");
    if (std::ranges::none_of(refusals, [&](const RefusedSending& refused) { return refused.name == name; })) {
        refusals.push_back({name, CountedBefore(request, device)});
        if (refusals.size() > KEPT_SENDINGS) refusals.erase(refusals.begin());
    }
    // It names the request that it refuses, as every answer does, and applied none of it.
    return TestServer::Reply{.status = CONFLICT,
                             .headers = {{"GameEventsSending", std::to_string(taken->second.number)},
                                         {"GameEventsApplied", ReportOf(request, listName, 0, {})}}};
}

size_t TestBackend::CountedBefore(const TestServer::Request& request, const std::string& device) const {
    const size_t sentBefore = SentBefore(request);
    const std::optional<std::string> previous = request.Header("GameEventsPreviousSending");
    // A request of a new list names none, nor one after the device went on from a refusal, nor the first after an
    // update from a version that named none: what it says stands, where counting 0 would apply a resend again.
    if (!previous) return sentBefore;
    // One that it took counted the lines that it says. Not only the highest: a copy of the data folder that shares the
    // part may have sent a higher one since, and a request of this copy that it refuses then names this one.
    if (const auto taken = _account.sendings.find(device); taken != _account.sendings.end()) {
        const Sending& highest = taken->second;
        if (*previous == NameOf(highest) || std::ranges::find(highest.earlier, *previous) != highest.earlier.end())
            return sentBefore;
    }
    if (const auto refusals = _account.refusals.find(device); refusals != _account.refusals.end()) {
        for (const RefusedSending& refused : refusals->second) {
            if (refused.name == *previous) return std::min(sentBefore, refused.sentBefore);
        }
    }
    // One that it never took, lost or held on the way, or cut off as it went, raised the count by nothing that came.
    return std::min(sentBefore, SentBefore(request, "GameEventsPreviousSentBefore"));
}

void TestBackend::Keep(Sending sending, const std::string& device, TestServer::Reply answer) {
    sending.answer = std::move(answer);
    if (const auto taken = _account.sendings.find(device); taken != _account.sendings.end()) {
        sending.earlier = std::move(taken->second.earlier);
        sending.earlier.push_back(NameOf(taken->second));
        // The highest is the latest of those kept.
        if (sending.earlier.size() >= KEPT_SENDINGS) sending.earlier.erase(sending.earlier.begin());
    }
    _account.sendings[device] = std::move(sending);
}

TestBackend::AppliedList TestBackend::Apply(const TestServer::Request& request,
                                            const std::optional<std::string>& listName, size_t sentBefore) {
    const std::optional<std::string> device = DeviceOf(listName);
    const auto named = device ? _account.namedLists.find(*device) : _account.namedLists.end();
    // The list that the request may repeat. A device whose lists it has never known by name, as one that names none,
    // is taken by the tag rule: its last list may be the account's last unnamed one, sent before either was updated.
    const AppliedList* last = nullptr;
    if (named != _account.namedLists.end()) {
        if (named->second.first == *listName) last = &named->second.second;
    } else if (request.Header("ETag") == _account.lastEtag && _account.answeredEtag != _account.lastEtag) {
        last = &_account.lastList;
    }

    // Under a name, no more of its lines than the device says it sent before: a copy of the data folder put back by
    // hand sends its list under the name that the device has since sent more under, and a line that it played since
    // may repeat, byte for byte, one that the device sent after the copy was made.
    size_t repeated = 0;
    if (last) {
        repeated = LinesOf(last->body).size();
        if (named != _account.namedLists.end()) repeated = std::min(repeated, sentBefore);
    }
    const size_t repeatedLength = last ? LengthOfLines(last->body, repeated) : 0;
    if (!last || !request.body.starts_with(std::string_view(last->body).substr(0, repeatedLength))) repeated = 0;

    AppliedList applied{.body = request.body};
    if (repeated > 0) {
        std::ranges::copy_if(last->skipped, std::back_inserter(applied.skipped),
                             [&](int number) { return size_t(number) <= repeated; });
        ApplyLines(request.body.substr(repeatedLength), static_cast<int>(repeated), applied.skipped);
    } else {
        ApplyLines(request.body, 0, applied.skipped);
    }
    if (device) {
        _account.namedLists[*device] = {*listName, applied};
    } else {
        _account.lastList = applied;
    }
    return applied;
}

void TestBackend::ApplyLines(const std::string& body, int lineCount, std::vector<int>& skipped) {
    const DateTime arrival = EventContext::Installed()->ServerTime().ServerDateTime();
    for (const std::string& line : LinesOf(body)) {
        ++lineCount;
        const std::unique_ptr<IGameModelChangeEvent> changeEvent = ReadEvent(line);
        if (!changeEvent) {
            // Rule 5: a torn or blank line must not cost the player the others.
            skipped.push_back(lineCount);
            continue;
        }
        BoundAcceptedTime(*changeEvent, arrival);
        try {
            // Nothing that the game could not have sent under the rules in force. Such a line counts as applied, and
            // changes nothing, as one that throws.
            RulesCheck::CheckSent(*changeEvent);
            GameModel changed = _account.model->Clone();
            if (changeEvent->TryExecute(changed)) _account.model = std::move(changed);
        } catch (const Exception&) {
            // It changes nothing.
        }
    }
}

std::unique_ptr<IGameModelChangeEvent> TestBackend::ReadEvent(const std::string& line) const {
    std::vector<std::string> texts;
    if (line.starts_with('{')) texts.push_back(line);
    // By any key that it handed out, or by the newest alone.
    const size_t firstKey = _isReadingByTheNewestKeyAlone ? _eventsKeys.size() - 1 : 0;
    for (const AesParameters& key : std::span(_eventsKeys).subspan(firstKey)) {
        if (line.starts_with('{')) break;
        try {
            texts.push_back(AesEncryptionExt::DecryptString(key.CreateAes(), line));
        } catch (const Exception&) {
            // Not this key's.
        }
    }
    for (const std::string& text : texts) {
        try {
            if (auto changeEvent = JsonExt::FromJson<std::unique_ptr<IGameModelChangeEvent>>(text)) return changeEvent;
        } catch (const Exception&) {
            // Not this key's either, or damaged.
        }
    }
    return nullptr;
}

std::optional<std::string> TestBackend::AnswerTag() const {
    const std::string version = "v" + std::to_string(_account.version);
    switch (_tags) {
        case Tags::Versioned: return version;
        case Tags::Absent: return std::nullopt;
        case Tags::TooLong: return version + std::string(MAX_HEADER_VALUE_LENGTH, '-');
        case Tags::WithControlByte: return version + '\x01';
        case Tags::Unchanging: return "v";
    }
    throw OutOfRangeException("No such kind of version tag.");
}
