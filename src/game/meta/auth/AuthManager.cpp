/*
 * Runs the sign-in flows and hands their results out as events. A public call starts a coroutine
 * in the shared `TaskScope`; `Announce` awaits it and queues its record on the event of that flow,
 * and `EngineUpdate` raises what is queued. The `InitializeAuthentication...` functions wait for
 * Firebase first and queue `INITIALIZATION_FAILED` instead of signing in when that fails. Without
 * a call to `Initialize`, nothing here raises the queued events.
 */
#include "game/meta/auth/AuthManager.h"

#include "corvantis/messaging/Messenger.h"
#include "engine/platform/Application.h"
#include "game/messages/Messages.h"
#include "game/meta/auth/FirebaseAuth.h"
#include "game/meta/auth/GoogleAuth.h"
#include "game/meta/remote/RemoteUser.h"
#include "generic/events/EngineEventHandler.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"
#include "runtime/tasks/TaskScope.h"

namespace GameMeta::AuthManager {

using namespace Corvantis;

namespace {

struct Manager : Guarded {
    void EngineUpdate() {
        initializationFailed.InvokeDelayedInterlocked();
        for (SignInEvent* event : SignInEvents()) event->InvokeDelayedInterlocked();
    }

    /// Breaks the requests off, which the program would otherwise wait for before it ends.
    void StopFlows() { flows.Clear(); }

    DelayableAction<> initializationFailed;
    SignInEvent silent;
    SignInEvent authorized;
    SignInEvent anon;
    SignInEvent offline;
    bool isInitialized = false;
    // Declared last and so destroyed first, while the events that its tasks point to still exist.
    TaskScope flows;
};

Manager& State() {
    return Static<Manager>();
}

/// A screen waits for the result, so there is one whatever happens.
Task<> Announce(Task<AuthInfo> flow, SignInEvent* event) {
    // Stays the empty record if the flow throws, and is queued all the same.
    AuthInfo result;
    try {
        result = co_await flow;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    event->DelayInvokeInterlocked(std::move(result));
}

// The event goes on as a pointer into the static `Manager`, so it stays valid however long the
// flow runs after this call.
void Start(Task<AuthInfo> flow, SignInEvent& event) {
    State().flows.Run(Announce(std::move(flow), &event));
}

void ContinueIfInitialized(bool isInitialized, void (*signIn)()) {
    // Recorded before `signIn` runs, so that `IsInitialized` already answers for this attempt when
    // the flow starts.
    State().isInitialized = isInitialized;
    if (isInitialized) {
        signIn();
    } else {
        INITIALIZATION_FAILED().DelayInvokeInterlocked();
    }
}

// Takes a function rather than a task, so that the flow is not even created unless the
// initialization succeeds.
Task<> InitializeThen(void (*signIn)()) {
    ContinueIfInitialized(co_await FirebaseAuth::InitializeAsync(), signIn);
}

Task<AuthInfo> AnonymousFlow() {
    MessengerExt::Send(SignInStartMessage{.anon = true});
    // The inner await comes first: Firebase gives the record, and only then does the backend step
    // get it.
    co_return co_await RemoteUser::SignIn_Firebase(co_await FirebaseAuth::SignInAnonymously());
}

Task<AuthInfo> SilentFlow() {
    MessengerExt::Send(SignInStartMessage{.silent = true});
    GoogleAuth::Initialize();
    const AuthInfo authInfo = co_await RemoteUser::CheckConnection(co_await GoogleAuth::SilentSignIn());
    // Without a connection the backend sign-in is left out, and the record goes to the event as
    // the check returned it.
    if (!authInfo.connectionSuccess) co_return authInfo;
    co_return co_await RemoteUser::SignIn_Firebase(authInfo);
}

Task<AuthInfo> InteractiveFlow() {
    MessengerExt::Send(SignInStartMessage{});
    co_return co_await RemoteUser::SignIn_Firebase(co_await GoogleAuth::SignIn(false));
}

void SignIn_GoogleSilent() {
    Start(SilentFlow(), SILENT_SIGN_IN_EVENT());
}

}  // namespace

DelayableAction<>& INITIALIZATION_FAILED() {
    return State().initializationFailed;
}

SignInEvent& SILENT_SIGN_IN_EVENT() {
    return State().silent;
}

SignInEvent& AUTHORIZED_SIGN_IN_EVENT() {
    return State().authorized;
}

SignInEvent& ANON_SIGN_IN_EVENT() {
    return State().anon;
}

SignInEvent& OFFLINE_SIGN_IN_EVENT() {
    return State().offline;
}

std::array<SignInEvent*, 4> SignInEvents() {
    // `EngineUpdate` raises the events in this order, so with several results waiting, the silent
    // one comes first.
    return {&State().silent, &State().authorized, &State().anon, &State().offline};
}

void Initialize() {
    Generic::EngineEventHandler::UpdateEvent().SubscribeInterlocked({&State(), &Manager::EngineUpdate});
    Engine::Application::Quitting().Add({&State(), &Manager::StopFlows});
}

bool IsInitialized() {
    return State().isInitialized;
}

void InitializeAuthenticationAndOfflineSignIn(bool useFirebase) {
    if (useFirebase) {
        // `InitializeThen` takes a function without parameters, which picks that overload of
        // `SignIn_Offline` and not the one with the flag.
        State().flows.Run(InitializeThen(SignIn_Offline));
    } else {
        // Takes the path of a successful initialization without waiting for one: the flag becomes
        // true and the offline flow starts.
        SignIn_Offline(true);
    }
}

void InitializeAuthenticationAndAnonSignIn() {
    State().flows.Run(InitializeThen(SignIn_Anon));
}

void InitializeAuthenticationAndSilentSignIn() {
    State().flows.Run(InitializeThen(SignIn_GoogleSilent));
}

void SignIn_Anon() {
    Start(AnonymousFlow(), ANON_SIGN_IN_EVENT());
}

void SignIn_Google() {
    Start(InteractiveFlow(), AUTHORIZED_SIGN_IN_EVENT());
}

void SignIn_Offline() {
    // Firebase's record is announced as it comes: unlike `AnonymousFlow`, this has no `RemoteUser`
    // step and sends no `SignInStartMessage`.
    Start(FirebaseAuth::SignInAnonymously(), OFFLINE_SIGN_IN_EVENT());
}

void SignIn_Offline(bool isInitialized) {
    ContinueIfInitialized(isInitialized, SignIn_Offline);
}

}  // namespace GameMeta::AuthManager
