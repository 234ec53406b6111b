#pragma once

#include "engine/device/SignIn.h"

namespace Engine::FirebaseSDK {

/// The app platform's dependency check, which sign-in and analytics share. It runs once per process, so a failure stays
/// too, and one caller's token cannot cancel it for the others.
Task<DependencyStatus> CheckAndFixDependenciesAsync(CancellationToken token = {});

}  // namespace Engine::FirebaseSDK
