#pragma once

#include <memory>

namespace Engine {

class IAppPlatform;
class IAuthService;
class IGameService;
class IInstallSource;
class IMetricsSdk;
class INotificationService;
class IPlatformAnalytics;
class IReviewClient;
class ISocialSdk;
class IVibration;

/// What the device offers beyond screen, sound and files. None is ever null, and all call back on the main thread,
/// possibly before the call that asked has returned.
///
/// They start as the desktop's, which honestly say "unavailable": no invented token, no pretended success, no socket
/// opened. Another platform, or a test, replaces members before the game boots.
struct DeviceServices {
    std::shared_ptr<IAppPlatform> appPlatform;
    std::shared_ptr<IAuthService> auth;
    std::shared_ptr<IGameService> gameService;
    std::shared_ptr<ISocialSdk> social;
    std::shared_ptr<IMetricsSdk> metrics;
    std::shared_ptr<IPlatformAnalytics> platformAnalytics;
    std::shared_ptr<INotificationService> notifications;
    std::shared_ptr<IReviewClient> review;
    std::shared_ptr<IInstallSource> installSource;
    std::shared_ptr<IVibration> vibration;

    [[nodiscard]] static DeviceServices& Current();
};

}  // namespace Engine
