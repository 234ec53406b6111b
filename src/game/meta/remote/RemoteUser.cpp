/*
 * Signs the player in and out, and keeps the bearer token that later requests carry. A sign-in
 * takes the `SyncGuard`, sends the ID token together with the pending events, then accepts the
 * session's token and clock, and only then stores the model that came back. Failures while talking
 * to the backend are logged and end up as flags in the returned `AuthInfo`. The token is shared by
 * the whole process through `Static<Account>`, where `SyncModel` finds it as well.
 */
#include "game/meta/remote/RemoteUser.h"

#include <fmt/format.h>

#include "corvantis/json/JsonExt.h"
#include "corvantis/messaging/Messenger.h"
#include "corvantis/services/ServiceLocator.h"
#include "engine/http/HttpClient.h"
#include "game/messages/Messages.h"
#include "game/meta/cache/CacheHandler.h"
#include "game/meta/cache/SyncGuard.h"
#include "game/meta/json/MetaJson.h"
#include "game/meta/remote/BackendRequest.h"
#include "game/meta/remote/BackendSettings.h"
#include "game/meta/remote/IRunningGame.h"
#include "game/meta/remote/RemoteUserModel.h"
#include "interop/protocol/HeaderExt.h"
#include "interop/rules/ServerTimeService.h"
#include "runtime/core/ExceptionText.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "runtime/tasks/Scheduler.h"
#include "runtime/tasks/TaskScope.h"

namespace GameMeta::RemoteUser {

using namespace Corvantis;
using namespace Engine;
using namespace Ostrevan;

namespace {

constexpr const char* FIREBASE_SIGN_IN_PATH = "/api/SignInUser";
constexpr const char* FIREBASE_SIGN_OUT_PATH = "/api/SignOutUser";
/// The last that a date can lie in.
constexpr int LAST_YEAR = 9999;

struct Account {
    std::optional<std::string> token;
};

// The record must hold a `firebaseToken`, which is read unchecked; `SignIn_Firebase` makes sure of
// it. The address then contains secrets, so text that may quote it goes through `WithoutSecrets`
// before it is logged.
HttpRequest CreateSignInRequest(const AuthInfo& authInfo) {
    using BackendRequest::EncodeQueryValue;
    HttpRequest request = BackendRequest::Create(HttpMethod::Put, FIREBASE_SIGN_IN_PATH);
    request.url += fmt::format("?{}={}", HeaderExt::FIREBASE_TOKEN, EncodeQueryValue(*authInfo.firebaseToken));
    if (authInfo.anonId) request.url += fmt::format("&{}={}", HeaderExt::ANON_ID, EncodeQueryValue(*authInfo.anonId));
    return request;
}

/// An error page may well quote the address that was asked for, and its length is the backend's choice.
std::string WithoutSecrets(std::string text, const AuthInfo& authInfo) {
    for (const auto& secret : {authInfo.firebaseToken, authInfo.anonId}) {
        if (!secret || secret->empty()) continue;
        // A page may quote a secret as it was sent or decoded, so both forms are replaced.
        text = Text::Replace(text, BackendRequest::EncodeQueryValue(*secret), "***");
        text = Text::Replace(text, *secret, "***");
    }
    // Clipped last: a cut through the middle of a secret would leave a part that no longer
    // matches.
    return Text::Clip(text, MetaJson::MAX_LOGGED_BYTES);
}

void AcceptSession(const HttpResponse& response) {
    // Both headers are read and checked before anything is set, so an answer with a bad date
    // leaves the former token in force.
    std::string token = BackendRequest::RequireHeader(response, HeaderExt::BEARER_TOKEN);
    const std::string date = BackendRequest::RequireHeader(response, HeaderExt::DATE);
    DateTime serverTime;
    try {
        serverTime = JsonExt::FromJson<DateTime>(date);
    } catch (const std::exception& error) {
        throw FormatException(fmt::format("The header \"{}\" holds no date. {}", HeaderExt::DATE, error.what()));
    }
    // The server's clock, which runs on from this moment, must not run off the calendar while the game is open.
    if (serverTime >= DateTime::FromDate(LAST_YEAR, 1, 1)) {
        throw FormatException(
            fmt::format("The header \"{}\" holds a date in the year {} or later.", HeaderExt::DATE, LAST_YEAR));
    }
    // Before the clock, since it throws for a token that does not fit in a header, and the clock
    // then stays as it was.
    SetCurrentToken(std::move(token));
    ServiceLocator<ServerTimeService>::Get().SetupCurrentServerTime(serverTime);
}

/// Asked for when the answer's model is committed, by which time the game may have gone.
std::vector<std::string> CarryInTheRunningGame(const std::vector<std::string>& missed) {
    IRunningGame* game = ServiceLocator<IRunningGame>::Instance();
    // With no game running there is nothing to add, and the missed lines alone go with the model.
    return game ? game->Carry(missed) : missed;
}

// The guard is moved into the coroutine's own frame, so it is released when this ends, not when
// the caller returns.
Task<> HoldUntilEndOfFrame([[maybe_unused]] SyncGuard guard) {
    co_await EndOfFrame();
}

/// Sets the flags as it goes, so that they tell how far it came when it throws.
Task<> Exchange(AuthInfo& authInfo) {
    const auto onlineCache = CacheHandler<OnlineCache>::GetCacheHandler();
    RemoteUserModel::ListExchange exchange = co_await RemoteUserModel::SendWithList(CreateSignInRequest(authInfo));
    const HttpResponse& response = exchange.response;

    // An earlier check keeps its verdict. With a 401, a record not yet checked gets
    // `connectionSuccess` false, while one that was checked with success keeps true and only fails
    // the authorization.
    if (!std::exchange(authInfo.connectionChecked, true)) authInfo.connectionSuccess = response.IsSuccess();
    authInfo.authorizationSuccess = response.IsSuccess();
    if (!response.IsSuccess()) {
        Log::Warning(fmt::format("SignIn_Firebase with Firebase firebaseToken was failed with status code {}: {}",
                                 response.StatusName(), WithoutSecrets(response.body, authInfo)));
        co_return;
    }

    // A throw here stops the exchange before the answer's model or rules are stored.
    AcceptSession(response);
    // `response` refers into `exchange`, which is moved from here, so it must not be read
    // afterwards. A sign-in has no model of its own to offer, hence the `nullopt`: an answer
    // without one falls back on the model of the last sync.
    co_await RemoteUserModel::ReceiveSyncModelResponse(std::move(exchange), onlineCache, std::nullopt,
                                                       CarryInTheRunningGame);
    Log::Warning("Success SignIn_Firebase!");
}

}  // namespace

const std::optional<std::string>& CurrentToken() {
    return Static<Account>().token;
}

void SetCurrentToken(std::optional<std::string> token) {
    // Checked before the assignment, so a refused token leaves the former one. None passes and
    // clears it.
    if (token && !BackendRequest::FitsInHeader(*token)) {
        throw FormatException("The bearer token is too long or holds a control character.");
    }
    Static<Account>().token = std::move(token);
}

void SignMessageWithToken(HttpRequest& request) {
    // Without a token this would send the bare prefix, so callers check `CurrentToken` first. It
    // appends a header and replaces none: call it once for each request.
    request.headers.push_back({HeaderExt::BEARER_TOKEN, HeaderExt::BEARER_PREFIX + CurrentToken().value_or("")});
}

Task<AuthInfo> CheckConnection(AuthInfo authInfo) {
    Log::Warning("Begin CheckConnection...");
    MessengerExt::Send(StartCheckConnectionMessage{});

    HttpResponse response;
    try {
        const HttpClient client(BackendSettings::Current().shortTimeoutSeconds);
        // Inside the `try`, since `Create` throws the same exception when no host is set: an
        // offline game then counts as one that cannot reach its backend.
        response = co_await client.Send(BackendRequest::Create(HttpMethod::Get));
    } catch (const HttpRequestException& error) {
        MessengerExt::Send(EndCheckConnectionMessage(false));
        Log::Warning("CheckConnection failed. Error: " + error.Message());
        // This drops the ID token and the user ids as well, so the record no longer counts as
        // authorized. An answer with an error status, such as 503, keeps them and only leaves
        // `connectionSuccess` false.
        co_return AuthInfo{};
    }

    authInfo.connectionChecked = true;
    authInfo.connectionSuccess = response.IsSuccess();
    MessengerExt::Send(EndCheckConnectionMessage(response.IsSuccess()));
    Log::Warning(response.IsSuccess() ? "Success CheckConnection!"
                                      : "CheckConnection failed. Status code: " + response.StatusName());
    co_return authInfo;
}

Task<AuthInfo> SignIn_Firebase(AuthInfo authInfo) {
    Log::Warning("Begin SignIn_Firebase...");
    // Declared outside the `try`, so that the guard is still held after a failure and can be kept
    // until the frame ends.
    std::optional<SyncGuard> guard;
    try {
        if (authInfo.IsFirebaseAuthorized()) {
            // Taken before the request is built, since building it takes the online list, and held
            // until the answer is stored.
            guard.emplace(co_await SyncGuard::Take());
            co_await Exchange(authInfo);
        } else {
            if (!authInfo.connectionChecked) authInfo = co_await CheckConnection(authInfo);
            Log::Warning("End SignIn_Firebase. IsFirebaseAuthorized is False...");
        }
    } catch (const std::exception& error) {
        Log::Warning(WithoutSecrets(FullTextOf(error), authInfo));
        // Applies even if the backend accepted the sign-in and only the storing failed:
        // `authorizationSuccess` may then stay true, and analytics report the player with the
        // "ignore_server-" prefix.
        authInfo.connectionSuccess = false;
    }
    // The answer may have emptied the saves. Whoever hears of it in this frame gets to them before the next event does.
    if (guard) Detach(HoldUntilEndOfFrame(std::move(*guard)));
    co_return authInfo;
}

Task<> SignOut_Firebase() {
    Log::Warning("Begin SignOut_Firebase...");
    if (!CurrentToken()) {
        Log::Warning("Invalid token");
        co_return;
    }
    try {
        // Inside the `try`, so that a missing host is logged like a failed request and does not
        // reach the caller.
        HttpRequest request = BackendRequest::Create(HttpMethod::Put, FIREBASE_SIGN_OUT_PATH);
        SignMessageWithToken(request);
        const HttpResponse response = co_await HttpClient().Send(request);
        Log::Warning(response.IsSuccess() ? "Success SignOut_Firebase!"
                                          : fmt::format("SignOut_Firebase was failed with status code {}: {}.",
                                                        response.StatusName(), request.ToString()));
    } catch (const std::exception& error) {
        Log::Warning(FullTextOf(error));
    }
}

}  // namespace GameMeta::RemoteUser
