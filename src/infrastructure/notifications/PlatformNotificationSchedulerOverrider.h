#pragma once

#include <typeindex>

#include "infrastructure/notifications/AndroidNotificationPlatform.h"
#include "infrastructure/notifications/NotificationScheduler.h"

namespace Infrastructure {

/// Adjusts the requests of one kind of scheduler on one platform. Register it, and the application pairs the two.
class IPlatformNotificationSchedulerOverrider : public IDisposable {
public:
    [[nodiscard]] virtual std::type_index SchedulerType() const = 0;
    [[nodiscard]] virtual std::type_index PlatformType() const = 0;

    virtual void Initialize(NotificationScheduler& scheduler) = 0;
    /// Runs before the remaining time is turned into a delivery time.
    virtual void Override(NotificationArgs& args) = 0;
};

template <class TScheduler, class TPlatform>
class BasePlatformNotificationSchedulerOverrider : public IPlatformNotificationSchedulerOverrider {
public:
    [[nodiscard]] std::type_index SchedulerType() const final { return typeid(TScheduler); }
    [[nodiscard]] std::type_index PlatformType() const final { return typeid(TPlatform); }

    void Initialize(NotificationScheduler& scheduler) final {
        _scheduler = dynamic_cast<TScheduler*>(&scheduler);
        OnInitialize();
    }

    void Dispose() override { OnDispose(); }

protected:
    virtual void OnInitialize() {}
    /// Also runs, without `OnInitialize`, when the game is on another platform.
    virtual void OnDispose() {}

    /// Null unless it was initialized with a scheduler of its kind.
    [[nodiscard]] TScheduler* GetScheduler() const { return _scheduler; }

private:
    TScheduler* _scheduler = nullptr;
};

template <class TScheduler>
using AndroidNotificationSchedulerOverrider =
    BasePlatformNotificationSchedulerOverrider<TScheduler, AndroidNotificationPlatform>;

}  // namespace Infrastructure
