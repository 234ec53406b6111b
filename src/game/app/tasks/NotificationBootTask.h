#pragma once

#include <memory>

#include "game/app/boot/IBootTask.h"
#include "runtime/reflection/Reflect.h"

namespace Infrastructure {
class INotificationPlatform;
class NotificationCenter;
}  // namespace Infrastructure

namespace Game {

/// After localization, which names the channels. The center stays registered when it is disposed.
class NotificationBootTask final : public IBootTask {
public:
    Task<> RunAsync(CancellationToken) override;
    void Dispose() override;

private:
    std::shared_ptr<Infrastructure::INotificationPlatform> _platform;
    std::shared_ptr<Infrastructure::NotificationCenter> _center;

    REFLECT(NotificationBootTask, (IBootTask))
};

/// Gives an active center one of every registered kind of scheduler, each with its overrider for the center's
/// platform. They end with the center.
struct NotificationsInstaller final : IInstaller {
    void Install() override;

    REFLECT(NotificationsInstaller, (IInstaller))
};

}  // namespace Game
