#pragma once

#include <optional>
#include <string>

#include "engine/http/HttpMessage.h"
#include "game/meta/cache/ModelCommit.h"
#include "runtime/tasks/Task.h"

namespace GameMeta {

class CacheHandle;

/// The texts that the backend sent, already checked and stored. The empty record is the failure.
struct SyncModelResult {
    bool success = false;
    std::optional<std::string> modelJson;
    std::optional<std::string> configJson;
};

/// The model side of the backend: pending events go out, the model and the rules come back into the cache.
/// The caller holds the `SyncGuard`, and keeps what it passes by reference until the task ends.
namespace RemoteUserModel {

/// `modelCacheJson` is the caller's model, which is stored when the backend agrees and sends none. Logs its failure,
/// also where `carriedLines` refuses the commit of a model.
Task<SyncModelResult> SyncModel(std::optional<std::string> modelCacheJson,
                                ModelCommit::CarriedLinesSource carriedLines);

// The two halves of the exchange, which a sign-in shares.

/// A request that sent the online list, and the answer that came to it.
struct ListExchange {
    /// The list's name and the sending's, as the request gave them, which the answer must name back.
    std::string listName;
    std::string sending;
    /// How many of the list's lines it said had gone out before it.
    size_t sentBefore = 0;
    /// The request's body: the whole lines of the online list as they are stored.
    std::string lines;
    Engine::HttpResponse response;
};

/// Sends `request` with the stored version tag, the list's name, how many of its lines went in earlier requests under
/// that name, the sending and the one before it, and, as the body, the whole lines of the online list as they are
/// stored. Where the backend refuses this very sending, which its refusal names, as older than one that it took from
/// the device, the device goes on from that one, where a number that the backend takes follows it, and sends again,
/// once. A refusal that names another request stores
/// nothing and fails the exchange.
Task<ListExchange> SendWithList(Engine::HttpRequest request);
/// Touches no file when the body is bad, when the answer names another list or sending than the request did, or when
/// it says what the backend cannot have applied. Missing or bad AES parameters fail only after all has been stored.
/// Without a model from the backend or the caller, the device keeps that of the last sync with the lines that were
/// sent applied as the backend applied them; where it cannot read one that the backend applied, it fails, and only
/// drops the version tag, so that the next exchange brings the backend's model. The model is committed with
/// `carriedLines`, which may refuse it: the task then fails, and only the rules may have been stored.
Task<SyncModelResult> ReceiveSyncModelResponse(ListExchange exchange, const CacheHandle& onlineCache,
                                               std::optional<std::string> modelCacheJson,
                                               ModelCommit::CarriedLinesSource carriedLines);

}  // namespace RemoteUserModel
}  // namespace GameMeta
