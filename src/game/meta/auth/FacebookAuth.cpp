/*
 * Reports the app's activation to the social SDK, at once if that is already initialized and
 * otherwise from the callback of its initialization; an unsupported device is left alone.
 */
#include "game/meta/auth/FacebookAuth.h"

#include "engine/device/DeviceServices.h"
#include "engine/device/SignIn.h"
#include "runtime/core/Log.h"

namespace GameMeta::FacebookAuth {
namespace {

Engine::ISocialSdk& Sdk() {
    return *Engine::DeviceServices::Current().social;
}

void Activate() {
    // Checked here too, since as a callback this does not take being called as proof of success.
    if (Sdk().IsInitialized()) {
        Sdk().ActivateApp();
    } else {
        Log::Error("Facebook wasn't initialized!");
    }
}

}  // namespace

void Initialize() {
    if (!Sdk().IsSupported()) return;
    if (Sdk().IsInitialized()) {
        Activate();
    } else {
        Sdk().Initialize(&Activate);
    }
}

}  // namespace GameMeta::FacebookAuth
