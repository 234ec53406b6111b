#include "support/backend/TestBackend.h"

#include <algorithm>

#include "corvantis/encryption/AesEncryptionExt.h"
#include "corvantis/json/JsonExt.h"
#include "interop/protocol/ResponseContent.h"
#include "interop/rules/GameModelConfig.h"
#include "interop/rules/RulesCheck.h"
#include "runtime/core/Text.h"

using namespace Corvantis;
using namespace Ostrevan;

namespace {

constexpr size_t MAX_HEADER_VALUE_LENGTH = 4096;

/// A device sends back no tag that it cannot put in a header, which it drops, nor an empty one.
std::optional<std::string> AsSentBack(std::optional<std::string> etag) {
    constexpr unsigned char DELETE = 0x7f;
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == DELETE; };
    if (!etag || etag->empty() || etag->size() > MAX_HEADER_VALUE_LENGTH || std::ranges::any_of(*etag, isControl))
        return std::nullopt;
    return etag;
}

}  // namespace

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

void TestBackend::AnswerWithTags(Tags tags) {
    const std::scoped_lock lock(_mutex);
    _tags = tags;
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
    const std::optional<std::string> etag = request.Header("ETag");

    // Where its answer gave the tag that the list came under, a device that got it cannot show so, and a new list
    // that begins as that one did is no resend.
    const bool isResend = etag == _account.lastEtag && _account.answeredEtag != _account.lastEtag &&
                          request.body.starts_with(_account.lastBody);
    ApplyLines(request.body.substr(isResend ? _account.lastBody.size() : 0));

    ResponseContent content;
    const bool isCurrent = _tags == Tags::Versioned && etag == AnswerTag();
    if ((isSignIn && !_isAnsweringSignInsAsSyncs) || !isCurrent)
        content.modelJson = JsonExt::ToJson(*_account.model, SerializationType::Auto);
    ++_account.version;
    const std::optional<std::string> answeredEtag = AnswerTag();
    _account.lastBody = request.body;
    _account.lastEtag = etag;
    _account.answeredEtag = AsSentBack(answeredEtag);

    TestServer::Reply reply{.headers = {{"GameEventsAes", JsonExt::ToJson(_eventsKey)}},
                            .body = JsonExt::ToJson(content)};
    if (answeredEtag) reply.headers.push_back({"ETag", *answeredEtag});
    if (isSignIn) reply.headers.insert(reply.headers.end(), {{"Authorization", BEARER_TOKEN}, {"Date", SERVER_TIME}});
    return reply;
}

void TestBackend::ApplyLines(const std::string& body) {
    for (const std::string& line : Text::Split(body, '\n')) {
        try {
            const std::string json =
                line.starts_with('{') ? line : AesEncryptionExt::DecryptString(_eventsKey.CreateAes(), line);
            const auto changeEvent = JsonExt::FromJson<std::unique_ptr<IGameModelChangeEvent>>(json);
            // Nothing that the game could not have sent under the rules in force.
            RulesCheck::CheckSent(Require(changeEvent));
            changeEvent->TryExecute(*_account.model);
        } catch (const Exception&) {
            // A torn or blank line must not cost the player the others.
        }
    }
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
