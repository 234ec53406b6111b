#pragma once

#include <memory>
#include <string>
#include <vector>

#include "infrastructure/analytics/AnalyticsAggregator.h"
#include "infrastructure/analytics/AnalyticsSettings.h"
#include "runtime/reflection/TypeInfo.h"
#include "runtime/tasks/TaskScope.h"

namespace Infrastructure {

/// Carries events from the aggregators, which it owns, to the integrations that could be initialized.
class AnalyticsCenter final : public IDisposable {
public:
    /// A handler may add parameters, or send events of its own, which are then delivered before this one.
    Event<AnalyticsEventArgs&> BeforeSend;

    explicit AnalyticsCenter(AnalyticsSettings settings) : _settings(std::move(settings)) {}
    AnalyticsCenter(const AnalyticsCenter&) = delete;

    /// Starts all integrations at once, and does not fail with them. They get events in the order of their finishing.
    Task<> InitializeAsync(CancellationToken token = {});
    void Dispose() override;

    /// Whether events go anywhere.
    [[nodiscard]] bool Active() const { return !_integrations.empty(); }

    /// Makes an aggregator of that type, which the caller initializes. Null when the settings disable it.
    AnalyticsAggregator* TryRegister(const TypeInfo& type);

    /// What a handler or an integration throws reaches the caller.
    void Send(AnalyticsEventArgs& args);

private:
    Task<> InitializeIntegrationsAsync(CancellationToken token);
    Task<> InitializeIntegrationAsync(IAnalyticsIntegration* integration, CancellationToken token);

    AnalyticsSettings _settings;
    std::vector<IAnalyticsIntegration*> _integrations;
    std::vector<std::unique_ptr<AnalyticsAggregator>> _aggregators;
    std::string _cachedIntegrationsDebugMessage;
    TaskScope _tasks;
};

}  // namespace Infrastructure
