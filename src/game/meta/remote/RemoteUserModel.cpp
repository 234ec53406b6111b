#include "game/meta/remote/RemoteUserModel.h"

#include <fmt/format.h>

#include "corvantis/encryption/AesEncryptionExt.h"
#include "engine/http/HttpClient.h"
#include "game/meta/cache/CacheHandler.h"
#include "game/meta/cache/ModelCommit.h"
#include "game/meta/json/MetaJson.h"
#include "game/meta/remote/BackendRequest.h"
#include "game/meta/remote/BackendSettings.h"
#include "game/meta/remote/RemoteUser.h"
#include "interop/protocol/HeaderExt.h"
#include "interop/protocol/ResponseContent.h"
#include "interop/rules/IGameModelChangeEvent.h"
#include "interop/rules/RulesCheck.h"
#include "runtime/core/ExceptionText.h"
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

/// The event of a line that was sent. Lines from before the backend's key are plain; Base64 never begins so. The key
/// that an encrypted one was written with lives only as long as the run that learnt it, so after a restart the key of
/// the answer reads it: the backend that sent it has just read the line, and one that this key cannot read is one that
/// the backend skipped too.
std::unique_ptr<IGameModelChangeEvent> ReadSentEvent(const std::string& line, const CacheFile& list,
                                                     const std::optional<Aes>& answerCipher) {
    if (line.starts_with('{')) return MetaJson::ReadEvent(line);
    try {
        return MetaJson::ReadEvent(list.Decrypt(line));
    } catch (const std::exception& error) {
        if (!answerCipher) {
            throw UnreadableSentLineException(
                fmt::format("An encrypted line of the events sent cannot be read without the backend's key, which the "
                            "answer lacks. {}",
                            error.what()));
        }
    }
    return MetaJson::ReadEvent(AesEncryptionExt::DecryptString(*answerCipher, line));
}

/// The model of the last sync with the lines that the backend applied since, as it holds it when it sends none. Throws
/// before anything is stored where a line cannot be read for want of a key: the list and its version tag then stay, and
/// the next exchange sends them again, which the backend answers as a repeat.
std::optional<std::string> WithSentLines(const std::optional<std::string>& stored, const std::string& sentLines,
                                         const CacheFile& list, const std::optional<Aes>& answerCipher) {
    std::optional<GameModel> model = TryReadModel(stored);
    if (!model) return std::nullopt;
    // As the game read it to play them on, and as the backend serves it.
    MetaJson::FitToRules(*model, "model of the last sync");
    TextReader reader(sentLines);
    for (int lineNumber = 1; const auto line = reader.ReadLine(); ++lineNumber) {
        try {
            const auto changeEvent = ReadSentEvent(*line, list, answerCipher);
            if (!changeEvent) throw FormatException("It holds no event.");
            RulesCheck::CheckSent(*changeEvent);
            // An event that throws leaves the model as it was.
            GameModel changed = model->Clone();
            if (changeEvent->TryExecute(changed)) model = std::move(changed);
        } catch (const UnreadableSentLineException&) {
            throw;
        } catch (const std::exception& error) {
            constexpr size_t MAX_LOGGED_BYTES = 1000;
            Log::Error(fmt::format("Line {} of the events sent is skipped. {}", lineNumber,
                                   Text::Clip(error.what(), MAX_LOGGED_BYTES)));
        }
    }
    return MetaJson::Write(*model);
}

/// The backend's model, else the caller's, else the one of the last sync with the lines that were sent.
Task<std::optional<std::string>> ChooseOnlineModel(std::optional<std::string> received,
                                                   std::optional<std::string> modelCacheJson, std::string sentLines,
                                                   const CacheHandle& onlineCache, std::optional<Aes> answerCipher) {
    if (received) co_return received;
    if (TryReadModel(modelCacheJson)) co_return modelCacheJson;
    const std::optional<std::string> stored = co_await onlineCache.ReadModelText();
    co_return WithSentLines(stored, sentLines, onlineCache.GetFile(CacheType::List), answerCipher);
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
    request.body =
        co_await RunInBackground([list = onlineCache.GetFile(CacheType::List)] { return list.ReadWholeLines(); });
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
    // Until the model and its tag are in, a restart sends the same events again under the same tag.
    if (const auto model = co_await ChooseOnlineModel(result.modelJson, std::move(modelCacheJson), std::move(sentLines),
                                                      onlineCache, TryReadEventsCipher(response))) {
        co_await ModelCommit::CommitOnline(*model, std::move(etag), carriedLines);
    } else {
        // With no model to take its place, the offline save stays.
        co_await ModelCommit::CommitSentList(std::move(etag));
    }
    if (result.modelJson) Log::Warning("ReceiveSyncModelResponse. Model has updated");
    co_await ModelCommit::FinishAsync();

    EncryptLaterEvents(response, onlineCache);
    co_return result;
}

}  // namespace GameMeta::RemoteUserModel
