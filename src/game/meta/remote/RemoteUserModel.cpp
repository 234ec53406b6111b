#include "game/meta/remote/RemoteUserModel.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include <fmt/format.h>

#include "corvantis/encryption/AesEncryptionExt.h"
#include "corvantis/json/JsonExt.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Application.h"
#include "game/meta/cache/CacheHandler.h"
#include "game/meta/cache/ModelCommit.h"
#include "game/meta/json/MetaJson.h"
#include "game/meta/remote/BackendRequest.h"
#include "game/meta/remote/BackendSettings.h"
#include "game/meta/remote/RemoteUser.h"
#include "interop/protocol/HeaderExt.h"
#include "interop/protocol/ResponseContent.h"
#include "interop/rules/EventContext.h"
#include "interop/rules/GameModelConfig.h"
#include "interop/rules/IGameModelChangeEvent.h"
#include "interop/rules/RulesCheck.h"
#include "runtime/core/Convert.h"
#include "runtime/core/ExceptionText.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "runtime/crypto/Crypto.h"
#include "runtime/io/TextReader.h"
#include "runtime/reflection/Json.h"
#include "runtime/tasks/Scheduler.h"

namespace GameMeta::RemoteUserModel {

using namespace Corvantis;
using namespace Engine;
using namespace Ostrevan;

namespace {

constexpr const char* SYNC_MODEL_PATH = "/api/SyncModel";

/// What the device's part of a list's name is made of: read, or made, before the list is taken, since taking it
/// stores that its lines have gone.
struct IdentifierAndPlace {
    std::string identifier;
    Engine::Application::Place place;
};

Task<IdentifierAndPlace> ReadIdentifierAndPlace() {
    IdentifierAndPlace device{.identifier = co_await Engine::Application::DeviceIdentifier()};
    device.place = co_await Engine::Application::DataFolderPlace();
    co_return device;
}

/// The device's part of the name of each list that it sends, by which a backend keeps what it knows of the lists of
/// each device apart: a digest of the device's identifier and of its place. So a copy of the whole folder that runs on
/// another phone, as a backup restored there, or in another place, names its lists apart from those of the folder that
/// it was copied from, from its first start there. A list that an earlier version numbered keeps the part that it went
/// under, which a backend may have applied: at the data folder's home, where that version named it, the digest of the
/// identifier alone. The identifier itself is the anonymous player's credential, which goes out encrypted only. Each
/// round of the device's sendings after the first, which its numbers running out began, has a part of its own.
std::string DevicePart(const IdentifierAndPlace& device, const ModelCommit::ListToSend& list) {
    constexpr size_t DIGEST_BYTES = 16;
    std::string named = "Ostrevan's lists of events: " + device.identifier;
    if (list.isNamedByPlace || !device.place.isHome) named += " in " + device.place.digest.ToString();
    if (list.sendingRound > 0) named += fmt::format(", round {}", list.sendingRound);
    const Bytes digest = Sha256(AsBytes(named));
    std::string text;
    for (const uint8_t byte : ByteView(digest).first(DIGEST_BYTES)) text += fmt::format("{:02x}", byte);
    return text;
}

/// The member of an answer's body that holds what the backend applied, where the header would be too long for it.
constexpr const char* APPLIED_IN_BODY = "appliedJson";

/// Throws where the body is not an answer's.
ResponseContent ReadContent(const std::string& body) {
    if (body.empty()) return {};
    try {
        return JsonExt::FromJson<ResponseContent>(body);
    } catch (const std::exception& error) {
        // The reader names the member that is not a string, if one is.
        throw FormatException(
            fmt::format("The response body is not a JSON object whose members are each a string that holds JSON. {}",
                        error.what()));
    }
}

/// Throws unless the game can use all that the body holds.
SyncModelResult TakeModelAndRules(ResponseContent content) {
    SyncModelResult result{.success = true};
    try {
        if (MetaJson::ReadModel(content.modelJson.value_or(""))) result.modelJson = std::move(content.modelJson);
        if (MetaJson::ReadRules(content.configJson.value_or(""))) result.configJson = std::move(content.configJson);
    } catch (const std::exception& error) {
        throw FormatException(fmt::format("The response body holds no model and rules to take. {}", error.what()));
    }
    return result;
}

std::optional<GameModel> TryReadModel(const std::optional<std::string>& json) {
    try {
        return json ? MetaJson::ReadModel(*json) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// The key with which the backend has the later events encrypted; none where the answer has no usable one, which
/// fails the exchange only once all has been stored.
std::optional<Aes> TryReadEventsCipher(const HttpResponse& response) {
    try {
        const std::optional<std::string> json = response.Header(HeaderExt::GAME_EVENTS_AES);
        return json ? std::optional(JsonExt::FromJson<AesParameters>(*json).CreateAes()) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// A sent line that only a key that the answer lacks could read. The backend may well have applied it, so the model of
/// the last sync without it would part the device from the backend for good.
class UnreadableSentLineException : public Exception {
public:
    using Exception::Exception;
};

/// A line that was sent, as the backend read it.
struct SentEvent {
    std::string text;
    std::unique_ptr<IGameModelChangeEvent> changeEvent;
};

SentEvent ReadEventText(std::string text) {
    auto changeEvent = MetaJson::ReadEvent(text);
    if (!changeEvent) throw FormatException("It holds no event.");
    return {std::move(text), std::move(changeEvent)};
}

/// The event of a line that was sent. Lines from before the backend's key are plain; Base64 never begins so. The key
/// that an encrypted one was written with lives only as long as the run that learnt it, so after a restart the key of
/// the answer reads it: the backend that sent it has just read the line, and one that this key cannot read is one that
/// the backend skipped too.
SentEvent ReadSentEvent(const std::string& line, const CacheFile& list, const std::optional<Aes>& answerCipher) {
    if (line.starts_with('{')) return ReadEventText(line);
    std::string why = "The list has no key of its own.";
    // Without one the list would hand the line back as it is, which reads as no event: a throw for every line, which
    // would cost more than all the reading.
    if (list.IsEncrypted()) {
        try {
            return ReadEventText(list.Decrypt(line));
        } catch (const std::exception& error) {
            why = error.what();
        }
    }
    if (!answerCipher) {
        throw UnreadableSentLineException(fmt::format(
            "An encrypted line of the events sent cannot be read without the backend's key, which the answer lacks. {}",
            why));
    }
    return ReadEventText(AesEncryptionExt::DecryptString(*answerCipher, line));
}

/// What an answer says in `GameEventsApplied`, or in its body, that the backend did with the request's lines.
struct AppliedReport {
    /// The list's name and the sending of the request that it answers, as the request gave them; none from a backend
    /// of an earlier version, which names neither.
    std::optional<std::string> list;
    std::optional<std::string> sending;
    /// It applied the first `lines`, and of those skipped `skipped`, numbered from 1 in their order, since it could
    /// not read them.
    size_t lines = 0;
    std::vector<int> skipped;
    /// Where the answer says it, for the log.
    std::string where;

    [[nodiscard]] bool SaysTheSameAs(const AppliedReport& other) const {
        return list == other.list && sending == other.sending && lines == other.lines && skipped == other.skipped;
    }
};

/// Throws where the text does not read as a report, or says what cannot be, as a line skipped that it did not apply.
AppliedReport ParseAppliedReport(const std::string& text, std::string where) {
    AppliedReport report{.where = std::move(where)};
    try {
        const Json json = Json::Parse(text);
        if (const Json* list = json.Find("list")) report.list = list->AsString();
        if (const Json* sending = json.Find("sending")) report.sending = sending->AsString();
        report.lines = Narrow<size_t>(Require(json.Find("lines"), "lines").AsInteger());
        if (const Json* skipped = json.Find("skipped")) {
            for (const Json& number : skipped->AsArray()) report.skipped.push_back(Narrow<int>(number.AsInteger()));
        }
    } catch (const std::exception& error) {
        throw FormatException(fmt::format("The {} does not say what the backend applied. {}", report.where,
                                          Text::Clip(error.what(), MetaJson::MAX_LOGGED_BYTES)));
    }
    const std::vector<int>& skipped = report.skipped;
    const bool isInOrder = std::ranges::adjacent_find(skipped, std::greater_equal()) == skipped.end();
    if (!isInOrder || (!skipped.empty() && (skipped.front() < 1 || std::cmp_greater(skipped.back(), report.lines)))) {
        throw FormatException(
            fmt::format("The backend says in the {} that it skipped lines that it did not apply.", report.where));
    }
    return report;
}

/// None where the answer has no report, in its header or in `inBody`, the member of its body that holds one too long
/// for a header. Throws where one does not read, or where the two say different things.
std::optional<AppliedReport> ReadAppliedReport(const HttpResponse& response, const std::optional<std::string>& inBody) {
    const std::optional<std::string> inHeader = response.Header(HeaderExt::GAME_EVENTS_APPLIED);
    std::optional<AppliedReport> report;
    if (inHeader) report = ParseAppliedReport(*inHeader, fmt::format("header \"{}\"", HeaderExt::GAME_EVENTS_APPLIED));
    if (!inBody) return report;
    AppliedReport fromBody = ParseAppliedReport(*inBody, fmt::format("body's \"{}\"", APPLIED_IN_BODY));
    if (report && !report->SaysTheSameAs(fromBody)) {
        throw FormatException(fmt::format("The {} and the {} say different things of what the backend applied.",
                                          report->where, fromBody.where));
    }
    return fromBody;
}

/// Throws unless the report names what the request did, where it names it at all. An answer that the network hands
/// back to a later request names an earlier sending.
void CheckAnswered(const AppliedReport& report, const char* member, const std::optional<std::string>& named,
                   const std::string& sent) {
    if (!named || *named == sent) return;
    throw FormatException(
        fmt::format("The backend's answer is for the {} \"{}\" in the {}, where the request sent \"{}\".", member,
                    Text::Clip(*named, MetaJson::MAX_LOGGED_BYTES), report.where, sent));
}

/// None from a backend that does not say, which then leaves the device to tell from what it can read. Throws before
/// anything is stored where it says what cannot be, as for a list or a sending other than the one sent, or only part
/// of it: the list then goes again under its name, and the backend applies what it lacks.
std::optional<AppliedReport> ReadReportedLines(const ListExchange& exchange, const std::optional<std::string>& inBody) {
    std::optional<AppliedReport> report = ReadAppliedReport(exchange.response, inBody);
    if (!report) return std::nullopt;
    CheckAnswered(*report, "list", report->list, exchange.listName);
    CheckAnswered(*report, "sending", report->sending, exchange.sending);
    const auto sent = static_cast<size_t>(std::ranges::count(exchange.lines, '\n'));
    if (report->lines != sent) {
        throw FormatException(fmt::format("The backend says in the {} that it applied {} lines, where {} were sent.",
                                          report->where, report->lines, sent));
    }
    return report;
}

/// A line that was sent, as the device reads it, and whether the backend skipped it.
struct SentLine {
    int number = 0;
    /// None where the device cannot read it, for `fault`.
    std::optional<SentEvent> event;
    std::string fault;
    bool isSkipped = false;
};

/// What became of the lines that were sent, in their order.
struct SentReading {
    std::vector<SentLine> lines;
    /// Why a line cannot be told from one that only the key that the answer lacks would read, where the backend does
    /// not say what it applied: the reading then stops there.
    std::optional<std::string> unreadable;

    [[nodiscard]] bool IsAnySkipped() const { return std::ranges::any_of(lines, &SentLine::isSkipped); }
};

/// Where the backend does not say what it applied, a line that no key that the device has reads is taken for one that
/// the backend skipped too. On a worker, since it takes some 40 ms for 10,000 lines, and several times that where an
/// earlier run encrypted them. It reads no rules: only the applying of the events does, in `WithSentLines`.
SentReading ReadSentLines(const std::string& sentLines, const CacheFile& list, const std::optional<Aes>& answerCipher,
                          const std::optional<AppliedReport>& applied) {
    SentReading reading;
    TextReader reader(sentLines);
    for (int lineNumber = 1; const auto line = reader.ReadLine(); ++lineNumber) {
        SentLine sent{.number = lineNumber};
        try {
            sent.event = ReadSentEvent(*line, list, answerCipher);
        } catch (const UnreadableSentLineException& error) {
            if (!applied) {
                reading.unreadable = error.Message();
                break;
            }
            sent.fault = error.Message();
        } catch (const std::exception& error) {
            sent.fault = Text::Clip(error.what(), MetaJson::MAX_LOGGED_BYTES);
        }
        sent.isSkipped = applied ? std::ranges::binary_search(applied->skipped, lineNumber) : !sent.event;
        reading.lines.push_back(std::move(sent));
    }
    return reading;
}

/// A line without its number in its batch, which it ends with. Two copies of one event may differ in it alone: one
/// that waited beside the lists was numbered before a sign-in began a new batch, in which it is applied.
std::string_view WithoutIndex(std::string_view line) {
    constexpr std::string_view INDEX = R"(,"Index":)";
    const size_t index = line.rfind(INDEX);
    if (index == std::string_view::npos || !line.ends_with('}')) return line;
    const std::string_view number = line.substr(index + INDEX.size(), line.size() - index - INDEX.size() - 1);
    const bool isNumber = !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
    return isNumber ? line.substr(0, index) : line;
}

/// The lines of the device that the backend lacks.
struct MissedLines {
    /// In their order.
    std::vector<std::string> lines;
    /// How many of them stand for a sent line that the backend skipped: the others stand for none that was sent.
    size_t skipped = 0;
};

/// The lines of `held` that stand for no line that the backend applied. A line that the backend applied and the device
/// reads stands for one held line that holds the same event. One that the device cannot read, since a key that it no
/// longer has encrypted it, it cannot tell by its text: the held lines left over are then paired in their order with
/// the sent lines that the device cannot read, since each line goes to the online list in the order of the offline
/// save, and those paired with a line that the backend applied stand for it.
MissedLines Missed(const std::vector<std::string>& held, const SentReading& reading) {
    std::unordered_map<std::string_view, int> applied;
    std::unordered_map<std::string_view, int> skipped;
    std::vector<bool> unreadIsApplied;
    for (const SentLine& sent : reading.lines) {
        if (!sent.event) {
            unreadIsApplied.push_back(!sent.isSkipped);
        } else {
            ++(sent.isSkipped ? skipped : applied)[WithoutIndex(sent.event->text)];
        }
    }
    MissedLines missed;
    size_t unread = 0;
    for (const std::string& line : held) {
        if (int& reads = applied[WithoutIndex(line)]; reads > 0) {
            --reads;
            continue;
        }
        if (int& skips = skipped[WithoutIndex(line)]; skips > 0) {
            --skips;
            ++missed.skipped;
        } else if (unread < unreadIsApplied.size()) {
            if (unreadIsApplied[unread++]) continue;
            ++missed.skipped;
        }
        missed.lines.push_back(line);
    }
    return missed;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    TextReader reader(text);
    while (auto line = reader.ReadLine()) lines.push_back(std::move(*line));
    return lines;
}

void NameUnreadLines(const SentReading& reading, const CacheFile& list) {
    for (const SentLine& sent : reading.lines) {
        const std::string fault = sent.fault.empty() ? "" : " " + sent.fault;
        if (sent.isSkipped) {
            Log::Error(fmt::format("Line {} of [ {} ], which was sent, cannot be read, and the backend skips it.{}",
                                   sent.number, list.GetPath().string(), fault));
        } else if (!sent.event) {
            Log::Warning(
                fmt::format("Line {} of [ {} ], which was sent, cannot be read here, and the backend has "
                            "applied it.{}",
                            sent.number, list.GetPath().string(), fault));
        }
    }
}

/// For a commit of the backend's model: the lines of events that the device holds and the backend did not get. Once a
/// device has synced, each line goes to both lists while the online list takes new play, and the offline save keeps
/// those that its commits emptied from its list until the backend's model comes in; so a line there that no line that
/// the backend applied stands for is one whose online copy was damaged or lost, even as a last line that a crash seemed
/// to cut short, or one played while the online list took none, as it does not where another copy of the data folder
/// may send it under its name: the last is no fault. A device that has never synced has none, since its first sign-in
/// takes the backend's model in place of all that it played; nor does one whose model of the last sync cannot be read,
/// since an answer without a model may have emptied the online list since, which leaves the offline save with lines
/// that the backend holds.
Task<std::vector<std::string>> FindMissedLines(std::shared_ptr<const SentReading> reading,
                                               const CacheHandle& onlineCache) {
    if (reading->unreadable) co_return std::vector<std::string>{};
    if (!TryReadModel(co_await onlineCache.ReadModelText())) {
        if (reading->IsAnySkipped()) {
            Log::Error(
                "The device has no model of the last sync to tell what the backend lacks by: what a damaged line "
                "held, if anything, is lost.");
        }
        co_return std::vector<std::string>{};
    }
    const CacheFile offlineList = CacheHandler<OfflineCache>::GetCacheHandler().GetFile(CacheType::List);
    const CacheFile folded = offlineList.Beside(ModelCommit::FOLDED_SUFFIX);
    MissedLines missed = co_await RunInBackground([folded, offlineList, reading] {
        return Missed(LinesOf(folded.ReadWholeLines() + offlineList.ReadWholeLines()), *reading);
    });
    const std::string where =
        fmt::format("in [ {} ] or [ {} ]", folded.GetPath().string(), offlineList.GetPath().string());
    // Held out of a list that takes no new play, as far as the device can tell: a line that such a list lost before it
    // took no more, as to a crash in the run that numbered it, is told so too. The request that brought this answer has
    // found the place.
    const Engine::Application::Place place = co_await Engine::Application::DataFolderPlace();
    const size_t heldOut =
        co_await ModelCommit::IsListTakingNewPlay(place.isOfThisMachine) ? 0 : missed.lines.size() - missed.skipped;
    if (const size_t lost = missed.lines.size() - heldOut; lost > 0) {
        Log::Error(
            fmt::format("The device holds the lines of {} events that the backend did not get, {}: they go with "
                        "the backend's model, and to the backend at once.",
                        lost, where));
    } else if (reading->IsAnySkipped()) {
        Log::Error("The device holds no line that the backend lacks: what a damaged line held, if anything, is lost.");
    }
    if (heldOut > 0) {
        Log::Warning(
            fmt::format("The device holds the lines of {} events played while the list for the backend took no "
                        "new play, as another copy of the data folder may send it under its name, {}: they go "
                        "with the backend's model, and to the backend at once.",
                        heldOut, where));
    }
    co_return std::move(missed.lines);
}

/// A line that the backend applied and the device cannot read, with no model in the answer: the device cannot build the
/// model that the backend holds.
class AppliedUnreadLineException : public Exception {
public:
    using Exception::Exception;
};

/// The model with the events applied, and why each line that was skipped was, for the log.
struct AppliedLines {
    std::string json;
    std::vector<std::string> skipped;
};

/// The model of the last sync with the lines that the backend applied since, as it holds it when it sends none. Throws
/// before anything is stored where a line cannot be read for want of a key: the list and its version tag then stay, and
/// the next exchange sends them again, which the backend answers as a repeat.
///
/// The events are applied on a worker, as they are read. It is handed the rules in force and the backend's clock as
/// they are when it starts, in an `EventContext` that it installs on its thread, so that the events reach nothing of
/// the main thread's, which may change or, at a quit, go meanwhile; nobody listens to the model that it builds.
Task<std::optional<std::string>> WithSentLines(std::optional<std::string> stored,
                                               std::shared_ptr<const SentReading> reading) {
    std::optional<GameModel> model = TryReadModel(stored);
    if (!model) co_return std::nullopt;
    if (reading->unreadable) throw UnreadableSentLineException(*reading->unreadable);
    if (const auto unread =
            std::ranges::find_if(reading->lines, [](const SentLine& sent) { return !sent.event && !sent.isSkipped; });
        unread != reading->lines.end()) {
        throw AppliedUnreadLineException(
            fmt::format("Line {} of the events sent, which the backend has applied, cannot be read here, and the "
                        "answer brings no model: the next exchange asks the backend for it.",
                        unread->number));
    }
    // As the game read it to play them on, and as the backend serves it.
    MetaJson::FitToRules(*model, "model of the last sync");
    const AppliedLines applied = co_await RunInBackground(
        [model = std::move(*model), reading, context = EventContext::OfMainThread()]() mutable {
            const EventContext::Scope installed(context);
            AppliedLines applied;
            for (const SentLine& sent : reading->lines) {
                if (sent.isSkipped) continue;
                try {
                    RulesCheck::CheckSent(*sent.event->changeEvent);
                    // An event that throws leaves the model as it was.
                    GameModel changed = model.Clone();
                    if (sent.event->changeEvent->TryExecute(changed)) model = std::move(changed);
                } catch (const std::exception& error) {
                    applied.skipped.push_back(fmt::format("Line {} of the events sent is skipped. {}", sent.number,
                                                          Text::Clip(error.what(), MetaJson::MAX_LOGGED_BYTES)));
                }
            }
            applied.json = MetaJson::Write(model);
            return applied;
        });
    for (const std::string& skipped : applied.skipped) Log::Error(skipped);
    co_return applied.json;
}

/// The backend's model, else the caller's, else the one of the last sync with the lines that were sent.
Task<std::optional<std::string>> ChooseOnlineModel(std::optional<std::string> received,
                                                   std::optional<std::string> modelCacheJson,
                                                   std::shared_ptr<const SentReading> reading,
                                                   const CacheHandle& onlineCache) {
    if (received) co_return received;
    if (TryReadModel(modelCacheJson)) co_return modelCacheJson;
    co_return co_await WithSentLines(co_await onlineCache.ReadModelText(), std::move(reading));
}

/// One that could not be sent back is dropped, so that the backend sends its whole model next time.
std::optional<std::string> ReadEtag(const HttpResponse& response) {
    std::optional<std::string> etag = response.Header(HeaderExt::E_TAG);
    if (!etag || BackendRequest::FitsInHeader(*etag)) return etag;
    Log::Warning("The backend's version tag is too long or holds a control character, and is dropped.");
    return std::nullopt;
}

void EncryptLaterEvents(const HttpResponse& response, const CacheHandle& onlineCache) {
    const std::string json = BackendRequest::RequireHeader(response, HeaderExt::GAME_EVENTS_AES);
    try {
        onlineCache.SetAesEncryption(JsonExt::FromJson<AesParameters>(json), CacheType::List);
    } catch (const std::exception&) {
        // The parser's own message could quote the key.
        throw FormatException("The parameters for encrypting events are malformed.");
    }
}

/// Whether a refusal names the list and the sending of this request, with none of its lines applied. The network may
/// hand the device the refusal of a late copy of an earlier request in place of this one's answer, and this one may
/// well have been applied.
bool RefusesThisRequest(const ListExchange& exchange) {
    // Earlier versions of the game read nothing of a refusal's body, so a backend may have given it any text: only one
    // that reads as an answer's body has a say.
    std::optional<std::string> inBody;
    try {
        inBody = ReadContent(exchange.response.body).appliedJson;
    } catch (const FormatException&) {
        // It says nothing of what was applied.
    }
    try {
        const std::optional<AppliedReport> report = ReadAppliedReport(exchange.response, inBody);
        return report && report->list == exchange.listName && report->sending == exchange.sending && report->lines == 0;
    } catch (const FormatException&) {
        return false;
    }
}

/// The highest sending that the backend took from the device, where it refuses this request's as older; none for any
/// other answer, for a refusal of another request, which then fails the exchange with nothing stored, and for a
/// number that the device could not have sent.
std::optional<uint64_t> HighestSending(const ListExchange& exchange) {
    constexpr int CONFLICT = 409;
    const HttpResponse& response = exchange.response;
    if (response.status != CONFLICT) return std::nullopt;
    if (!RefusesThisRequest(exchange)) {
        Log::Warning(
            fmt::format("The backend's refusal does not name sending {} of list {} as the one that it refuses, "
                        "so the device stores nothing of it.",
                        exchange.sending, exchange.listName));
        return std::nullopt;
    }
    const std::optional<std::string> text = response.Header(HeaderExt::GAME_EVENTS_SENDING);
    const std::optional<uint64_t> highest = text ? Text::TryParseDecimal(*text) : std::nullopt;
    if (!highest || *highest > ModelCommit::LAST_SENDING) {
        Log::Warning(
            fmt::format("The backend's refusal names as its highest \"{}\", no sending that the device could have "
                        "sent, so the device stores nothing of it.",
                        Text::Clip(text.value_or(""), MetaJson::MAX_LOGGED_BYTES)));
        return std::nullopt;
    }
    return highest;
}

/// Adds to a copy of `request` all that the online list and its sending need.
Task<ListExchange> SetupListRequest(HttpRequest& request) {
    const IdentifierAndPlace device = co_await ReadIdentifierAndPlace();
    co_await ModelCommit::FinishAsync();
    ModelCommit::ListToSend list = co_await ModelCommit::TakeListToSend();
    if (list.etag && BackendRequest::FitsInHeader(*list.etag))
        request.headers.push_back({HeaderExt::E_TAG, *list.etag});
    ListExchange exchange{.listName = DevicePart(device, list) + '.' + list.listNumber,
                          .sending = std::move(list.sending),
                          .sentBefore = list.sentBefore};
    request.headers.push_back({HeaderExt::GAME_EVENTS_LIST, exchange.listName});
    request.headers.push_back({HeaderExt::GAME_EVENTS_SENT_BEFORE, std::to_string(list.sentBefore)});
    request.headers.push_back({HeaderExt::GAME_EVENTS_SENDING, exchange.sending});
    if (list.previousSending) {
        request.headers.push_back({HeaderExt::GAME_EVENTS_PREVIOUS_SENDING, list.previousSending->name});
        request.headers.push_back(
            {HeaderExt::GAME_EVENTS_PREVIOUS_SENT_BEFORE, std::to_string(list.previousSending->sentBefore)});
    }
    request.body = list.lines;
    exchange.lines = std::move(list.lines);
    co_return exchange;
}

Task<SyncModelResult> Exchange(std::optional<std::string> modelCacheJson,
                               ModelCommit::CarriedLinesSource carriedLines) {
    HttpRequest request = BackendRequest::Create(HttpMethod::Put, SYNC_MODEL_PATH);
    RemoteUser::SignMessageWithToken(request);
    const auto onlineCache = CacheHandler<OnlineCache>::GetCacheHandler();
    ListExchange exchange = co_await SendWithList(request);
    if (!exchange.response.IsSuccess()) {
        Log::Warning(fmt::format("SyncModel was failed with status code {}: {}", exchange.response.StatusName(),
                                 request.ToString()));
        co_return SyncModelResult{};
    }

    SyncModelResult result = co_await ReceiveSyncModelResponse(std::move(exchange), onlineCache,
                                                               std::move(modelCacheJson), std::move(carriedLines));
    Log::Warning("Success SyncModel");
    co_return result;
}

}  // namespace

Task<SyncModelResult> SyncModel(std::optional<std::string> modelCacheJson,
                                ModelCommit::CarriedLinesSource carriedLines) {
    Log::Warning("Begin SyncModel...");
    if (!RemoteUser::CurrentToken()) {
        Log::Warning("Trying to SyncModel without authorization.");
        co_return SyncModelResult{};
    }
    try {
        co_return co_await Exchange(std::move(modelCacheJson), std::move(carriedLines));
    } catch (const std::exception& error) {
        Log::Error(FullTextOf(error));
        co_return SyncModelResult{};
    }
}

Task<ListExchange> SendWithList(HttpRequest request) {
    const HttpClient client(BackendSettings::Current().timeoutSeconds);
    HttpRequest sent = request;
    ListExchange exchange = co_await SetupListRequest(sent);
    exchange.response = co_await client.Send(sent);
    if (const std::optional<uint64_t> highest = HighestSending(exchange)) {
        Log::Warning(
            fmt::format("The backend has taken sending {} of this device, where this one was {}: the device "
                        "goes on from there, as after a copy of its saves was put back.",
                        *highest, exchange.sending));
        co_await ModelCommit::GoOnFromSending(*highest, exchange.sentBefore);
        exchange = co_await SetupListRequest(request);
        exchange.response = co_await client.Send(request);
    }
    co_return exchange;
}

Task<SyncModelResult> ReceiveSyncModelResponse(ListExchange exchange, const CacheHandle& onlineCache,
                                               std::optional<std::string> modelCacheJson,
                                               ModelCommit::CarriedLinesSource carriedLines) {
    const HttpResponse& response = exchange.response;
    ResponseContent content = ReadContent(response.body);
    const std::optional<AppliedReport> reported = ReadReportedLines(exchange, content.appliedJson);
    const SyncModelResult result = TakeModelAndRules(std::move(content));
    std::optional<std::string> etag = ReadEtag(response);

    // Before the model, which may need them.
    if (result.configJson) {
        co_await CacheHandler<ConfigCache>::GetCacheHandler().WriteModelAsync(*result.configJson);
        Log::Warning("ReceiveSyncModelResponse. Config has updated");
    }
    const CacheFile list = onlineCache.GetFile(CacheType::List);
    const std::shared_ptr<const SentReading> reading = co_await RunInBackground(
        [sentLines = std::move(exchange.lines), list, answerCipher = TryReadEventsCipher(response), reported] {
            return std::make_shared<const SentReading>(ReadSentLines(sentLines, list, answerCipher, reported));
        });
    NameUnreadLines(*reading, list);
    // Until the model and its tag are in, a restart sends the same events again under the same name.
    std::optional<std::string> model;
    std::exception_ptr unbuildable;
    try {
        model = co_await ChooseOnlineModel(result.modelJson, std::move(modelCacheJson), reading, onlineCache);
    } catch (const AppliedUnreadLineException&) {
        unbuildable = std::current_exception();
    }
    if (unbuildable) {
        // Asking for the backend's model again and again under the same tag would never bring it.
        co_await ModelCommit::DropVersionTag();
        std::rethrow_exception(unbuildable);
    }
    if (model) {
        const std::vector<std::string> missed = co_await FindMissedLines(reading, onlineCache);
        co_await ModelCommit::CommitOnline(*model, std::move(etag), carriedLines, missed);
    } else {
        // With no model to take its place, the offline save stays.
        co_await ModelCommit::CommitEmptiedList(std::move(etag));
    }
    if (result.modelJson) Log::Warning("ReceiveSyncModelResponse. Model has updated");
    co_await ModelCommit::FinishAsync();

    EncryptLaterEvents(response, onlineCache);
    co_return result;
}

}  // namespace GameMeta::RemoteUserModel
