/*
 * Looks up how the game was installed and keeps the answers in one static record, which all the
 * functions here read. `Initialize` starts the lookup: the package name is stored first, the
 * referrer after the device has answered.
 */
#include "infrastructure/analytics/InstallInfoExt.h"

#include "engine/device/DeviceServices.h"
#include "engine/device/Store.h"
#include "runtime/core/Static.h"
#include "runtime/tasks/TaskScope.h"

using namespace Engine;

namespace Infrastructure::InstallInfoExt {
namespace {

struct InstallInfo {
    Corvantis::ActionContainer<> fullyInitializeEvent{/*executeIfInvoked=*/true};
    std::optional<std::string> installerPackageName;
    std::optional<std::string> installReferrerUrl;
    TaskScope lookup;

    Task<> LookUp() {
        const auto source = DeviceServices::Current().installSource;
        // A missing name is stored as an empty text, so that it counts as known.
        installerPackageName = source->InstallerPackageName().value_or("");
        const InstallReferrer answer = co_await source->RequestReferrer();
        installReferrerUrl = answer.responseCode == InstallReferrer::OK ? answer.referrer : "";
        // Comes last, so that subscribers find both texts set. If the request throws, this is not
        // reached and the referrer stays unknown.
        fullyInitializeEvent.Invoke(&fullyInitializeEvent);
    }
};

InstallInfo& Info() {
    return Static<InstallInfo>();
}

}  // namespace

void Initialize() {
    Info().lookup.Run(Info().LookUp());
}

Corvantis::ActionContainer<>& FullyInitializeEvent() {
    return Info().fullyInitializeEvent;
}

bool IsFullyInitialized() {
    // Tests whether the texts are there, not whether they say anything: two empty ones count.
    return Info().installerPackageName && Info().installReferrerUrl;
}

std::optional<std::string> GetInstallPackageName() {
    return Info().installerPackageName;
}

std::optional<std::string> GetInstallReferrer() {
    return Info().installReferrerUrl;
}

}  // namespace Infrastructure::InstallInfoExt
