#include "support/backend/TestBackend.h"

#include "corvantis/encryption/AesEncryptionExt.h"
#include "corvantis/json/JsonExt.h"
#include "interop/protocol/ResponseContent.h"
#include "interop/rules/GameModelConfig.h"
#include "runtime/core/Text.h"

using namespace Corvantis;
using namespace Ostrevan;

TestBackend::TestBackend(TestServer::Scheme scheme)
    : _server([this](const TestServer::Request& request) { return Answer(request); }, scheme) {}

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

void TestBackend::SetTamper(Tamper tamper) {
    const std::scoped_lock lock(_mutex);
    _tamper = std::move(tamper);
}

void TestBackend::AnswerSignInsAsSyncs(bool isAnswering) {
    const std::scoped_lock lock(_mutex);
    _isAnsweringSignInsAsSyncs = isAnswering;
}

TestServer::Reply TestBackend::Answer(const TestServer::Request& request) {
    const std::scoped_lock lock(_mutex);
    TestServer::Reply reply = Route(request);
    if (_tamper) _tamper(reply);
    return reply;
}

// The names are spelled out, not shared with the client, so that a change of the protocol fails a test.
TestServer::Reply TestBackend::Route(const TestServer::Request& request) {
    if (request.method == "GET") return {.status = request.target == "/" ? 200 : 404};
    if (request.target.starts_with("/api/SignInUser?FirebaseToken=")) return Exchange(request, true);
    if (request.Header("Authorization") != std::string("Bearer ") + BEARER_TOKEN) return {.status = 401};
    if (request.target == "/api/SyncModel") return Exchange(request, false);
    return {.status = request.target == "/api/SignOutUser" ? 200 : 404};
}

TestServer::Reply TestBackend::Exchange(const TestServer::Request& request, bool isSignIn) {
    if (!_account.model) _account.model = GameModelConfig::Current()->Create();
    // It serves the rules in force, to which its model is refitted as the device's is.
    GameModelConfig::Current()->TryUpdate(*_account.model);
    const auto currentEtag = [this] { return "v" + std::to_string(_account.version); };
    const std::optional<std::string> etag = request.Header("ETag");

    const bool isRepeat = etag == _account.lastEtag && request.body.starts_with(_account.lastBody);
    ApplyLines(request.body.substr(isRepeat ? _account.lastBody.size() : 0));
    _account.lastEtag = etag;
    _account.lastBody = request.body;

    ResponseContent content;
    if ((isSignIn && !_isAnsweringSignInsAsSyncs) || etag != currentEtag())
        content.modelJson = JsonExt::ToJson(*_account.model, SerializationType::Auto);
    ++_account.version;

    TestServer::Reply reply{.headers = {{"ETag", currentEtag()}, {"GameEventsAes", JsonExt::ToJson(_eventsKey)}},
                            .body = JsonExt::ToJson(content)};
    if (isSignIn) reply.headers.insert(reply.headers.end(), {{"Authorization", BEARER_TOKEN}, {"Date", SERVER_TIME}});
    return reply;
}

void TestBackend::ApplyLines(const std::string& body) {
    for (const std::string& line : Text::Split(body, '\n')) {
        try {
            const std::string json =
                line.starts_with('{') ? line : AesEncryptionExt::DecryptString(_eventsKey.CreateAes(), line);
            Require(JsonExt::FromJson<std::unique_ptr<IGameModelChangeEvent>>(json)).TryExecute(*_account.model);
        } catch (const Exception&) {
            // A torn or blank line must not cost the player the others.
        }
    }
}
