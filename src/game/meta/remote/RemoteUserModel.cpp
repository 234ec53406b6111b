#include "game/meta/remote/RemoteUserModel.h"

#include <memory>
#include <unordered_map>

#include <fmt/format.h>

#include "corvantis/encryption/AesEncryptionExt.h"
#include "corvantis/json/JsonExt.h"
#include "engine/http/HttpClient.h"
#include "game/meta/cache/CacheHandler.h"
#include "game/meta/cache/ModelCommit.h"
#include "game/meta/json/MetaJson.h"
#include "game/meta/remote/BackendRequest.h"
#include "game/meta/remote/BackendSettings.h"
#include "game/meta/remote/RemoteUser.h"
#include "interop/protocol/HeaderExt.h"
#include "interop/protocol/ResponseContent.h"
#include "interop/rules/GameModelConfig.h"
#include "interop/rules/IGameModelChangeEvent.h"
#include "interop/rules/RulesCheck.h"
#include "runtime/core/ExceptionText.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "runtime/io/TextReader.h"
#include "runtime/tasks/Scheduler.h"

namespace GameMeta::RemoteUserModel {

using namespace Corvantis;
using namespace Engine;
using namespace Ostrevan;

namespace {

constexpr const char* SYNC_MODEL_PATH = "/api/SyncModel";

/// Throws unless the game can use all that the body holds.
SyncModelResult ReadBody(const std::string& body) {
    SyncModelResult result{.success = true};
    if (body.empty()) return result;
    try {
        auto content = JsonExt::FromJson<ResponseContent>(body);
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

/// What the backend read of the lines that were sent, in their order, and the lines that it skipped since nobody can
/// read them, each with its number and why.
struct SentReading {
    std::vector<std::pair<int, SentEvent>> events;
    std::vector<std::pair<int, std::string>> damaged;
    /// Why a line cannot be told from one that only the key that the answer lacks would read, where one cannot: the
    /// reading then stops there.
    std::optional<std::string> unreadable;
};

/// On a worker, since it takes some 40 ms for 10,000 lines, and several times that where an earlier run encrypted them.
/// It reads no rules: only the applying of the events does, in `WithSentLines`.
SentReading ReadSentLines(const std::string& sentLines, const CacheFile& list, const std::optional<Aes>& answerCipher) {
    SentReading reading;
    TextReader reader(sentLines);
    for (int lineNumber = 1; const auto line = reader.ReadLine(); ++lineNumber) {
        try {
            reading.events.emplace_back(lineNumber, ReadSentEvent(*line, list, answerCipher));
        } catch (const UnreadableSentLineException& error) {
            reading.unreadable = error.Message();
            break;
        } catch (const std::exception& error) {
            reading.damaged.emplace_back(lineNumber, Text::Clip(error.what(), MetaJson::MAX_LOGGED_BYTES));
        }
    }
    return reading;
}

/// The lines of `held` that no text of `read` stands for, in their order: for each text, one line that equals it.
std::vector<std::string> Unmatched(const std::vector<std::string>& held, const SentReading& read) {
    std::unordered_map<std::string_view, int> unmatchedReads;
    for (const auto& [lineNumber, sent] : read.events) ++unmatchedReads[sent.text];
    std::vector<std::string> unmatched;
    for (const std::string& line : held) {
        if (int& reads = unmatchedReads[line]; reads > 0) {
            --reads;
        } else {
            unmatched.push_back(line);
        }
    }
    return unmatched;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    TextReader reader(text);
    while (auto line = reader.ReadLine()) lines.push_back(std::move(*line));
    return lines;
}

void NameDamagedLines(const SentReading& reading, const CacheFile& list) {
    for (const auto& [lineNumber, reason] : reading.damaged) {
        Log::Error(fmt::format("Line {} of [ {} ], which was sent, cannot be read, and the backend skips it. {}",
                               lineNumber, list.GetPath().string(), reason));
    }
}

/// For a commit of the backend's model, where it skipped a line that was sent: the lines of events that the device
/// holds and the backend did not get. Once a device has synced, each line goes to both lists, and the offline save
/// keeps those that its commits emptied from its list until the backend's model comes in; so a line there that no line
/// that the backend read stands for is one whose online copy was damaged. A device that has never synced has none,
/// since its first sign-in takes the backend's model in place of all that it played; nor does one whose model of the
/// last sync cannot be read, since an answer without a model may have emptied the online list since, which leaves the
/// offline save with lines that the backend holds.
Task<std::vector<std::string>> FindMissedLines(std::shared_ptr<const SentReading> reading,
                                               const CacheHandle& onlineCache) {
    if (reading->damaged.empty() || reading->unreadable) co_return std::vector<std::string>{};
    if (!TryReadModel(co_await onlineCache.ReadModelText())) {
        Log::Error(
            "The device has no model of the last sync to tell what the backend lacks by: what a damaged line "
            "held, if anything, is lost.");
        co_return std::vector<std::string>{};
    }
    const CacheFile offlineList = CacheHandler<OfflineCache>::GetCacheHandler().GetFile(CacheType::List);
    const CacheFile folded = offlineList.Beside(ModelCommit::FOLDED_SUFFIX);
    std::vector<std::string> missed = co_await RunInBackground([folded, offlineList, reading] {
        return Unmatched(LinesOf(folded.ReadWholeLines() + offlineList.ReadWholeLines()), *reading);
    });
    if (missed.empty()) {
        Log::Error("The device holds no line that the backend lacks: what a damaged line held, if anything, is lost.");
    } else {
        Log::Warning(
            fmt::format("The device holds the lines of {} events that the backend did not get, in [ {} ] or [ {} "
                        "]: they go with the backend's model, and to the backend with the next sync.",
                        missed.size(), folded.GetPath().string(), offlineList.GetPath().string()));
    }
    co_return missed;
}

/// The model with the events applied, and why each line that was skipped was, for the log.
struct AppliedLines {
    std::string json;
    std::vector<std::string> skipped;
};

/// The model of the last sync with the lines that the backend applied since, as it holds it when it sends none. Throws
/// before anything is stored where a line cannot be read for want of a key: the list and its version tag then stay, and
/// the next exchange sends them again, which the backend answers as a repeat.
///
/// The events are applied on a worker, as they are read. They read the rules in force and the backend's clock through
/// the process's services, which only a holder of the `SyncGuard` replaces or sets, and the caller holds it throughout;
/// the worker keeps the rules alive all the same. They also look up whom to tell of a change of resources, in services
/// that the holder's first model has made: every start installs it before any exchange.
Task<std::optional<std::string>> WithSentLines(std::optional<std::string> stored,
                                               std::shared_ptr<const SentReading> reading) {
    std::optional<GameModel> model = TryReadModel(stored);
    if (!model) co_return std::nullopt;
    if (reading->unreadable) throw UnreadableSentLineException(*reading->unreadable);
    // As the game read it to play them on, and as the backend serves it.
    MetaJson::FitToRules(*model, "model of the last sync");
    const AppliedLines applied =
        co_await RunInBackground([model = std::move(*model), reading, rules = GameModelConfig::Current()]() mutable {
            AppliedLines applied;
            for (const auto& [lineNumber, sent] : reading->events) {
                try {
                    RulesCheck::CheckSent(*sent.changeEvent);
                    // An event that throws leaves the model as it was.
                    GameModel changed = model.Clone();
                    if (sent.changeEvent->TryExecute(changed)) model = std::move(changed);
                } catch (const std::exception& error) {
                    applied.skipped.push_back(fmt::format("Line {} of the events sent is skipped. {}", lineNumber,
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

Task<SyncModelResult> Exchange(std::optional<std::string> modelCacheJson,
                               ModelCommit::CarriedLinesSource carriedLines) {
    HttpRequest request = BackendRequest::Create(HttpMethod::Put, SYNC_MODEL_PATH);
    RemoteUser::SignMessageWithToken(request);
    const auto onlineCache = CacheHandler<OnlineCache>::GetCacheHandler();
    co_await SetupSyncModelRequest(request, onlineCache);

    const HttpResponse response = co_await HttpClient(BackendSettings::Current().timeoutSeconds).Send(request);
    if (!response.IsSuccess()) {
        Log::Warning(
            fmt::format("SyncModel was failed with status code {}: {}", response.StatusName(), request.ToString()));
        co_return SyncModelResult{};
    }

    SyncModelResult result = co_await ReceiveSyncModelResponse(response, onlineCache, std::move(modelCacheJson),
                                                               request.body, std::move(carriedLines));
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

Task<> SetupSyncModelRequest(HttpRequest& request, const CacheHandle& onlineCache) {
    co_await ModelCommit::FinishAsync();
    const std::string etag = (co_await onlineCache.ReadEtag()).value_or("");
    if (!etag.empty() && BackendRequest::FitsInHeader(etag)) request.headers.push_back({HeaderExt::E_TAG, etag});
    // Not a last line that a crash cut short: the next append cuts it off, and the backend would take a new line that
    // begins with the same bytes for part of a list that it has already applied.
    // Synced before it goes: a restart after a power cut sends again what the disk kept, and the backend knows a resend
    // only by the list that it applied.
    request.body = co_await RunInBackground([list = onlineCache.GetFile(CacheType::List)] {
        std::string lines = list.ReadWholeLines();
        list.Sync();
        return lines;
    });
}

Task<SyncModelResult> ReceiveSyncModelResponse(HttpResponse response, const CacheHandle& onlineCache,
                                               std::optional<std::string> modelCacheJson, std::string sentLines,
                                               ModelCommit::CarriedLinesSource carriedLines) {
    const SyncModelResult result = ReadBody(response.body);
    std::optional<std::string> etag = ReadEtag(response);

    // Before the model, which may need them.
    if (result.configJson) {
        co_await CacheHandler<ConfigCache>::GetCacheHandler().WriteModelAsync(*result.configJson);
        Log::Warning("ReceiveSyncModelResponse. Config has updated");
    }
    const CacheFile list = onlineCache.GetFile(CacheType::List);
    const std::shared_ptr<const SentReading> reading = co_await RunInBackground(
        [sentLines = std::move(sentLines), list, answerCipher = TryReadEventsCipher(response)] {
            return std::make_shared<const SentReading>(ReadSentLines(sentLines, list, answerCipher));
        });
    NameDamagedLines(*reading, list);
    // Until the model and its tag are in, a restart sends the same events again under the same tag.
    if (const auto model =
            co_await ChooseOnlineModel(result.modelJson, std::move(modelCacheJson), reading, onlineCache)) {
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
