/*
 * Drives the sign-in flows against a simulated device and a test backend and checks the exact
 * sequence of messages and events. In the main test an arranging function disturbs at most one
 * thing, Trace records what follows, and the engine is stepped until the flow should have ended.
 * The remaining tests cover the anonymous id, repeated initialization and the activation of the
 * social SDK.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "corvantis/encryption/AesEncryptionExt.h"
#include "corvantis/messaging/Messenger.h"
#include "engine/platform/Application.h"
#include "game/messages/Messages.h"
#include "game/meta/auth/AuthManager.h"
#include "game/meta/auth/FacebookAuth.h"
#include "game/meta/auth/FirebaseAuth.h"
#include "game/meta/remote/BackendSettings.h"
#include "support/saves/GameRun.h"

using namespace Corvantis;
using namespace Engine;
using namespace GameMeta;
using namespace GameMeta::AuthManager;
using namespace testing;

namespace {

/// Notes the messages and the events of the flows, in order. A result shows as its user id and its three flags.
class Trace {
public:
    Trace() {
        _subscriptions += INITIALIZATION_FAILED().SubscribeScoped([this] { steps.emplace_back("unavailable"); });
        Watch("silent", SILENT_SIGN_IN_EVENT());
        Watch("authorized", AUTHORIZED_SIGN_IN_EVENT());
        Watch("anon", ANON_SIGN_IN_EVENT());
        Watch("offline", OFFLINE_SIGN_IN_EVENT());
        _subscriptions += Messenger::SubscribeScoped<SignInStartMessage>([this](const SignInStartMessage& message) {
            steps.push_back(fmt::format("start{}{}", message.silent ? " silent" : "", message.anon ? " anon" : ""));
        });
        _subscriptions +=
            Messenger::SubscribeScoped<EndCheckConnectionMessage>([this](const EndCheckConnectionMessage& message) {
                steps.emplace_back(message.Success() ? "up" : "down");
            });
    }

    std::vector<std::string> steps;

private:
    void Watch(const char* name, SignInEvent& event) {
        _subscriptions += event.SubscribeScoped([this, name](AuthInfo info) {
            // The anonymous id is encrypted text, so it is replaced by a fixed word that the
            // expected steps can spell out. The info is passed by value, so the change stays in
            // this handler.
            if (info.anonId && info.analyticsUserId == info.anonId) info.analyticsUserId = "device";
            steps.push_back(fmt::format("{} {} {:d}{:d}{:d}", name, AuthExt::TryGetUserId(info).value_or("nobody"),
                                        info.connectionChecked, info.connectionSuccess, info.authorizationSuccess));
        });
    }

    // Declared after the steps, so the handlers are released before the list they write to.
    Subscriptions _subscriptions;
};

TEST(SignIn, EveryFlowEndsInExactlyOneEvent) {
    TestBackend backend;
    using Arrange = std::function<void(GameRun&)>;
    const Arrange allWell = [](GameRun&) {};
    const Arrange noService = [](GameRun& run) {
        run.device.appPlatform->status = TaskFromResult(DependencyStatus::UnavailableOther);
    };
    // Both statuses are cancelled because this arrangement serves the silent flow as well as the
    // manual one.
    const Arrange noAccount = [](GameRun& run) {
        run.device.gameService->silentStatus = run.device.gameService->manualStatus = SignInStatus::Cancelled;
    };
    const Arrange noKey = [](GameRun&) { BackendSettings::Current().deviceIdEncryptionKey.clear(); };
    // A key that is present but only 16 bytes long leaves the offline flow without a user.
    const Arrange shortKey = [](GameRun&) {
        BackendSettings::Current().deviceIdEncryptionKey = Base64::Encode(Bytes(16));
    };
    // A refused request still counts as a checked connection, so these cases end in 100, unlike
    // the stalled one with 000.
    const Arrange refusing = [&](GameRun&) { backend.SetTamper([](auto& reply) { reply.status = 404; }); };
    // The timeout is cut to 0.2 seconds while replies take 60, so the flow has to give up by
    // itself.
    const Arrange stalling = [&](GameRun&) {
        BackendSettings::Current().shortTimeoutSeconds = 0.2f;
        backend.SetTamper([](auto& reply) { reply.delay = std::chrono::seconds(60); });
    };
    // The exception comes from a subscriber in the middle of the flow, which must still end in its
    // one event.
    const Arrange throwing = [](GameRun&) {
        Messenger::Subscribe<SignInStartMessage>([](const SignInStartMessage&) { throw Exception(); });
    };
    const auto anon = InitializeAuthenticationAndAnonSignIn;
    const auto silent = InitializeAuthenticationAndSilentSignIn;
    // The plus turns the lambda into the plain function pointer that the flow field holds. With
    // true, an unavailable service ends the flow as unavailable; with false, the offline sign-in
    // goes ahead anyway.
    const auto offline = +[] { InitializeAuthenticationAndOfflineSignIn(true); };
    const auto offlineAtOnce = +[] { InitializeAuthenticationAndOfflineSignIn(false); };

    const struct {
        void (*flow)();
        Arrange arrange;
        std::vector<std::string> steps;
    } cases[] = {
        {offline, allWell, {"offline ignore_server-firebase_user-device 000"}},
        {offline, noService, {"unavailable"}},
        {offlineAtOnce, noService, {"offline ignore_server-firebase_user-device 000"}},
        {offline, shortKey, {"offline nobody 000"}},
        {anon, allWell, {"start anon", "anon firebase_user-device 111"}},
        {anon, noService, {"unavailable"}},
        {anon, noKey, {"start anon", "up", "anon nobody 110"}},
        {anon, refusing, {"start anon", "anon ignore_server-firebase_user-device 100"}},
        {anon, throwing, {"start anon", "anon nobody 000"}},
        {silent, allWell, {"start silent", "up", "silent firebase_user-player 111"}},
        {silent, noService, {"unavailable"}},
        {silent, noAccount, {"start silent", "up", "silent nobody 110"}},
        {silent, refusing, {"start silent", "down", "silent ignore_server-firebase_user-player 100"}},
        {silent, stalling, {"start silent", "down", "silent nobody 000"}},
        {SignIn_Google, allWell, {"start", "authorized firebase_user-player 111"}},
        {SignIn_Google, noAccount, {"start", "up", "authorized nobody 110"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Declared before the run so that the folder outlives it.
        const TempDirectory folder;
        GameRun run(folder.GetPath(), &backend);
        run.Start();
        // Subscribes before the arrangement does, so the start is noted even in the case where a
        // later subscriber throws on it.
        const Trace trace;
        // The backend is shared by all cases, so replies altered by an earlier one must be
        // restored before this case arranges its own.
        backend.SetTamper({});
        c.arrange(run);

        c.flow();
        run.engine->StepFrames(30);

        // Comparing the whole list also catches a second or a missing final event.
        EXPECT_EQ(trace.steps, c.steps);
        // The game counts as online only when all three flags of the last event are set.
        EXPECT_EQ(run.handler->IsOnline(), c.steps.back().ends_with("111"));
    }
}

TEST(SignIn, TheAnonymousIdIsTheEncryptedDeviceIdentifier) {
    const TempDirectory folder;
    GameRun run(folder.GetPath());
    const std::string anonId = run.engine->Await(FirebaseAuth::SignInAnonymously()).anonId.value();

    // Decrypting with the same key must return the device identifier, which shows that the id is
    // reversible and not a hash.
    EXPECT_EQ(AesEncryptionExt::DecryptString(AesParameters::CreateAes(GameRun::DEVICE_ID_KEY), anonId),
              run.engine->Await(Application::DeviceIdentifier()));
}

TEST(SignIn, EveryInitializationRunsItsCallbackButOnlyAnAttemptIsAnnounced) {
    for (const bool isAvailable : {true, false}) {
        const TempDirectory folder;
        GameRun run(folder.GetPath());
        if (!isAvailable) run.device.appPlatform->status = TaskFromResult(DependencyStatus::UnavailableOther);
        int ends = 0;
        int callbacks = 0;

        EXPECT_EQ(FirebaseAuth::InitializeAsync([&] { ++callbacks; }).Result(), isAvailable);
        // Subscribed after the first call, yet it still hears of that attempt, because the end is
        // announced only when the engine steps.
        const Subscription late = FirebaseAuth::InitializeEndEvent().SubscribeScoped([&](const void*) { ++ends; });
        EXPECT_EQ(FirebaseAuth::InitializeAsync([&] { ++callbacks; }).Result(), isAvailable);
        // Callbacks wait for the next frame even though both results are already known.
        EXPECT_EQ(callbacks, 0);
        run.engine->Step();

        EXPECT_EQ(callbacks, 2);
        // After a success the second call has nothing left to attempt, so one end is announced.
        // After a failure it tries again, which makes two.
        EXPECT_EQ(ends, isAvailable ? 1 : 2);
        EXPECT_EQ(
            run.log.Entries().back().message,
            isAvailable ? "Firebase initialized!" : "Could not resolve all Firebase dependencies: UnavailableOther");
    }
}

TEST(SignIn, TheSocialSdkIsActivatedOnlyOnceItIsReady) {
    const LogCapture log;
    FacebookAuth::Initialize();
    EXPECT_THAT(log.Entries(), IsEmpty()) << "a desktop has none";

    // From here on a simulated device supplies the SDK that was absent above.
    const FakeDevice device;
    FacebookAuth::Initialize();
    // A failed start is logged and does not block a later attempt.
    device.social->FinishInitialization(false);
    EXPECT_THAT(log.Errors(), ElementsAre("Facebook wasn't initialized!"));

    FacebookAuth::Initialize();
    device.social->FinishInitialization();
    FacebookAuth::Initialize();
    // The first two calls start the SDK, and the second one activates the app when it finishes.
    // The third finds the SDK ready and only activates.
    EXPECT_THAT(device.social->calls, ElementsAre("Initialize", "Initialize", "ActivateApp", "ActivateApp"));
}

}  // namespace
