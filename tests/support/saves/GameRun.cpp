/*
 * Runs the game's meta progress from start to restart within one process, and reads what it
 * stores. The constructor puts the data folder in its common place and sets up engine, messenger
 * and backend settings; Start then makes the handler, and SignIn may follow. Both end in Settle,
 * which steps frames until the saves rest. The static readers look at the cache files directly,
 * and the members' order of destruction makes the next run a fresh one.
 */
#include "support/saves/GameRun.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "corvantis/messaging/Messenger.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "game/meta/auth/AuthManager.h"
#include "game/meta/cache/SyncGuard.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/meta/remote/BackendSettings.h"
#include "generic/events/EngineEventHandler.h"
#include "interop/events/InventoryEvents.h"
#include "support/core/Patience.h"
#include "support/core/TempDirectory.h"

using namespace GameMeta;
using namespace Ostrevan;

GameRun::FolderInPlace::FolderInPlace(const Path& dataFolder) : _folder(std::filesystem::absolute(dataFolder)) {
    std::filesystem::create_directories(_folder);
    // The move needs both paths on one file system, and the place free of an earlier run's files,
    // so one run must end before the next begins.
    std::filesystem::rename(_folder, Place());
    std::filesystem::create_directory_symlink(Place(), _folder);
}

GameRun::FolderInPlace::~FolderInPlace() {
    std::error_code error;
    // Removes the link alone, not the folder that it leads to, which frees the name for the move
    // back. Errors go into a code, as a destructor must not throw.
    std::filesystem::remove(_folder, error);
    std::filesystem::rename(Place(), _folder, error);
}

Path GameRun::FolderInPlace::Place() {
    // Static, so every run in the process gets the same path.
    static const TempDirectory places;
    return places / "ostrevan";
}

// Declared after the folder and before the public members, so it runs when engine, handler and
// settings are gone, but before the data folder is moved back.
GameRun::StaticsReset::~StaticsReset() {
    ResetStatics();
}

GameRun::GameRun(const Path& dataFolder, const TestBackend* backend) : _folder(dataFolder) {
    Engine::Application::SetDataFolder(FolderInPlace::Place());
    Engine::Application::SetMachineIdentifier([] { return std::string(MACHINE_IDENTIFIER); });
    engine.emplace();
    Generic::EngineEventHandler::Initialize();
    Corvantis::Messenger::Initialize(std::make_shared<Corvantis::MessengerHub>());
    BackendSettings::Current().deviceIdEncryptionKey = DEVICE_ID_KEY;
    // Without a backend the host and the timeouts stay as they are.
    if (!backend) return;
    BackendSettings::Current().hostPath = backend->Server().Url();
    // Far below the test's own timeout, and far above what a request takes on a busy machine through the sanitizers,
    // where a phone's 20 s passed: a sign-in taken for lost there left the play that came before it to no synced
    // device, and the test counted it lost. A test whose request is to time out sets its own.
    constexpr float PATIENCE_SECONDS = 300;
    BackendSettings::Current().timeoutSeconds = PATIENCE_SECONDS;
    BackendSettings::Current().shortTimeoutSeconds = PATIENCE_SECONDS;
    Engine::HttpClient::TrustOnly(backend->Server().Certificate());
}

GameRun& GameRun::Start() {
    handler.emplace();
    AuthManager::Initialize();
    Settle();
    return *this;
}

AuthInfo GameRun::SignIn() {
    const TaskCompletionSource<AuthInfo> result;
    // Subscribed before the sign-in begins, so that an answer given at once is not missed. The
    // handler refers to `result`, which is declared first and so outlives the subscription.
    const Subscription subscription = AuthManager::ANON_SIGN_IN_EVENT().SubscribeScoped(
        [&result](const AuthInfo& authInfo) { result.TrySetResult(authInfo); });
    AuthManager::InitializeAuthenticationAndAnonSignIn();
    const AuthInfo authInfo = engine->Await(result.GetTask());
    Settle();
    return authInfo;
}

void GameRun::Settle() {
    // A start-up that waits takes the guard in the frame after it came free, so one free frame proves nothing.
    for (int freeFrames = 0, frames = 0; freeFrames < 2; ++frames) {
        if (frames == 1000) throw Exception("The saves never came to rest.");
        engine->Step();
        // A taken guard sets the count back: free, taken, free, free counts 1, 0, 1, 2 and ends
        // after the fourth frame.
        freeFrames = SyncGuard::TryTake() ? freeFrames + 1 : 0;
    }
}

void GameRun::StepUntilRequested(const TestBackend& backend, size_t requests) {
    const auto end = std::chrono::steady_clock::now() + PATIENCE;
    // `requests` is the number seen before the awaited one: with 3, this returns at the fourth,
    // and at once if that has already come.
    while (backend.Server().Requests().size() <= requests) {
        if (std::chrono::steady_clock::now() > end) {
            throw Exception(fmt::format("The backend had no request after the {} that it had, in {} s.", requests,
                                        PATIENCE.count()));
        }
        Engine::FrameLoop::Step(0);
        // Gives the server and the request's threads time to work between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool GameRun::Earn(int coins) {
    return GameModelHandler::SendEvent(ChangeResourceEvent(SampleRules::COINS, coins, EventPriority::Passive));
}

bool GameRun::EarnUrgently(int coins) {
    return GameModelHandler::SendEvent(ChangeResourceEvent(SampleRules::COINS, coins, EventPriority::Immediately));
}

int GameRun::Earned() {
    return Earned(GameModelHandler::RequireGameModel());
}

int GameRun::Earned(const GameModel& model) {
    // Must equal the `defaultCount` of the coins in SampleRules. A model with 130 coins has earned
    // 30, and one with 90 gives -10.
    constexpr int STARTING_COINS = 100;
    return model.InventoryGameModel.ReadResource(SampleRules::COINS).Count - STARTING_COINS;
}

std::optional<std::string> GameRun::Read(const Path& name) {
    // Not through `File`, whose steps a test may be counting or failing.
    const std::ifstream stream(Engine::Application::DataFolder() / "cache" / name);
    // An empty file gives an empty string, not none.
    if (!stream) return std::nullopt;
    return (std::ostringstream() << stream.rdbuf()).str();
}

std::optional<std::string> GameRun::ReadBeside(const std::string& list) {
    const std::optional<std::string> joining = Read(list + ".joining");
    const std::optional<std::string> waiting = Read(list + ".waiting");
    if (!joining && !waiting) return std::nullopt;
    return joining.value_or("") + waiting.value_or("");
}

std::optional<std::string> GameRun::StoredTag() {
    std::optional<std::string> text = Read("OnlineCache.etag");
    // Keeps the first line; without a line break the smaller value is the size, and the whole text
    // stays.
    if (text) text->resize(std::min(text->find('\n'), text->size()));
    return text;
}

std::optional<std::string> GameRun::ListName() {
    const std::optional<std::string> text = Read("OnlineCache.etag");
    // An absent file and one without a second line both end as npos, and so as none.
    const size_t lineBreak = text ? text->find('\n') : std::string::npos;
    if (lineBreak == std::string::npos) return std::nullopt;
    // For "t1\nlist\n" the breaks are at 2 and 7, so 7 - 2 - 1 = 4 characters from 3 on give
    // "list". Without a second break the length is huge, and `substr` stops at the end of the
    // text.
    return text->substr(lineBreak + 1, text->find('\n', lineBreak + 1) - lineBreak - 1);
}
