#pragma once

#include "infrastructure/analytics/AnalyticsEventArgs.h"
#include "runtime/core/Disposable.h"
#include "runtime/tasks/Task.h"

namespace Infrastructure {

/// Connects the `AnalyticsCenter` to one outside service. Its class must be registered, since the log names it.
class IAnalyticsIntegration : public IDisposable {
public:
    /// One that fails or is cancelled is left out: it gets no events and no `Dispose`.
    virtual Task<> InitializeAsync(CancellationToken token) = 0;
    virtual void SendEvent(const AnalyticsEventArgs& args) = 0;
};

}  // namespace Infrastructure
