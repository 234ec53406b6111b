/*
 * Starts the platform's dependency check on the first call and hands the same task to later
 * callers.
 */
#include "engine/device/FirebaseSDK.h"

#include "engine/device/DeviceServices.h"
#include "runtime/core/Static.h"

namespace Engine::FirebaseSDK {
namespace {

struct DependencyCheck {
    std::optional<Task<DependencyStatus>> task;
};

}  // namespace

Task<DependencyStatus> CheckAndFixDependenciesAsync(CancellationToken) {
    auto& check = Static<DependencyCheck>().task;
    // The first call settles which platform is asked, so replace `appPlatform` before it.
    if (!check) check = DeviceServices::Current().appPlatform->CheckAndFixDependencies();
    return *check;
}

}  // namespace Engine::FirebaseSDK
