#pragma once

#include <memory>

#include "corvantis/messaging/Subscriber.h"
#include "infrastructure/notifications/NotificationArgs.h"
#include "runtime/core/Disposable.h"

namespace Infrastructure {

class IPlatformNotificationSchedulerOverrider;
class NotificationCenter;

/// Decides when one kind of reminder is due. The application makes one of every registered kind.
class NotificationScheduler : public IDisposable, public Corvantis::Subscriber {
public:
    ~NotificationScheduler() override;

    void Construct(NotificationCenter& center) { _center = &center; }
    /// The overrider may be null.
    void Initialize(std::unique_ptr<IPlatformNotificationSchedulerOverrider> overrider);
    /// Its overrider and its subscriptions have ended by the time of `OnDispose`.
    void Dispose() override;

protected:
    NotificationScheduler();

    /// For a base class that decides when the two plain hooks run.
    virtual void OnInitializeInternal() { OnInitialize(); }
    virtual void OnDisposeInternal() { OnDispose(); }

    virtual void OnInitialize() {}
    virtual void OnDispose() {}

    /// Hands the request to the center, by way of the overrider.
    virtual void Schedule(NotificationArgs& args);

private:
    NotificationCenter* _center = nullptr;
    std::unique_ptr<IPlatformNotificationSchedulerOverrider> _overrider;
};

}  // namespace Infrastructure
