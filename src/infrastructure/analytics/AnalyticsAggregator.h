#pragma once

#include <string>

#include "corvantis/messaging/Subscriber.h"
#include "infrastructure/analytics/AnalyticsEventArgs.h"
#include "runtime/core/Disposable.h"
#include "runtime/reflection/Reflect.h"

namespace Infrastructure {

class AnalyticsCenter;

/// Turns some of what happens in the game into analytics events. The application makes one of every registered kind,
/// but only where the center is active.
class AnalyticsAggregator : public IDisposable, public Corvantis::Subscriber {
public:
    /// From here on it sees every event in `OnBeforeSend`, even before it is initialized.
    void Construct(AnalyticsCenter& center);
    void Initialize() { OnInitializeInternal(); }
    /// Its subscriptions have ended by the time of `OnDispose`.
    void Dispose() override;

protected:
    AnalyticsAggregator() = default;

    /// For a base class that decides when the two plain hooks run.
    virtual void OnInitializeInternal() { OnInitialize(); }
    virtual void OnDisposeInternal() { OnDispose(); }

    virtual void OnInitialize() {}
    virtual void OnDispose() {}
    /// For the events of all aggregators, its own too.
    virtual void OnBeforeSend(const std::string& /*id*/, AnalyticsParameters& /*parameters*/) {}

    void Send(std::string id, AnalyticsParameters parameters = {}) const;
    void Send(AnalyticsEventArgs& args) const;

private:
    AnalyticsCenter* _center = nullptr;
};

}  // namespace Infrastructure
