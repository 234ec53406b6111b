/*
 * Starts the configured integrations side by side and passes each event to the `BeforeSend`
 * handlers first, then to the integrations that have started. `_integrations` links the two
 * halves: it fills as initializations finish, so an event sent early reaches only those already in
 * it.
 */
#include "infrastructure/analytics/AnalyticsCenter.h"

#include <algorithm>

#include "corvantis/services/QLog.h"
#include "corvantis/utilities/StringExt.h"
#include "generic/reflection/ReflectionExt.h"
#include "generic/text/RichTextExt.h"

using namespace Corvantis;

namespace Infrastructure {
namespace {

constexpr Color LOG_COLOR{0, 1, 1, 1};

std::string DebugName(const IAnalyticsIntegration* integration) {
    return StringExt::Remove(Generic::ReflectionExt::GetTypeName(*integration), "AnalyticsIntegration");
}

}  // namespace

Task<> AnalyticsCenter::InitializeAsync(CancellationToken token) {
    return _tasks.Bind(InitializeIntegrationsAsync(std::move(token)));
}

Task<> AnalyticsCenter::InitializeIntegrationsAsync(CancellationToken token) {
    std::vector<Task<>> tasks;
    for (const auto& integration : _settings.integrations) {
        tasks.push_back(InitializeIntegrationAsync(integration.get(), token));
    }
    co_await WhenAll(tasks);
    // Built once all have finished, so events logged before that lack this list.
    _cachedIntegrationsDebugMessage = "Integrations:" + StringExt::GetCompositeString(_integrations, {}, DebugName);
}

Task<> AnalyticsCenter::InitializeIntegrationAsync(IAnalyticsIntegration* integration, CancellationToken token) {
    // Caught for each integration, so that one failure neither stops the others nor fails the
    // `WhenAll`.
    try {
        co_await Require(integration, "analytics integration").InitializeAsync(token);
        // A plain pointer is enough, because `_settings` shares ownership of the integration.
        _integrations.push_back(integration);
        QLog::Log(this, DebugName(integration) + " integration initialized");
    } catch (const OperationCancelledException&) {
        QLog::LogWarning(this, DebugName(integration) + " integration initialization canceled");
    } catch (const std::exception&) {
        QLog::LogException(this, std::current_exception());
    }
}

void AnalyticsCenter::Dispose() {
    // The list is emptied before the calls, so an event that an aggregator sends while it is
    // disposed below reaches no integration.
    for (IAnalyticsIntegration* integration : std::exchange(_integrations, {})) integration->Dispose();
    for (const auto& aggregator : std::exchange(_aggregators, {})) aggregator->Dispose();
}

AnalyticsAggregator* AnalyticsCenter::TryRegister(const TypeInfo& type) {
    if (std::ranges::count(_settings.disableAggregators, type.fullName) > 0) return nullptr;
    const auto& aggregator = _aggregators.emplace_back(type.Create<AnalyticsAggregator>());
    // Subscribes the aggregator to `BeforeSend`. The center keeps ownership, so the returned
    // pointer is valid only until `Dispose`.
    aggregator->Construct(*this);
    return aggregator.get();
}

void AnalyticsCenter::Send(AnalyticsEventArgs& args) {
    // Handlers get the same `args` as the integrations and the log, so what they add shows up in
    // both.
    BeforeSend.Invoke(args);
    for (IAnalyticsIntegration* integration : _integrations) integration->SendEvent(args);
    const std::string text = Text::Format("Sent event: {0}\n{1}", args, _cachedIntegrationsDebugMessage);
    QLog::Log(this, Generic::RichTextExt::ColorText(text, LOG_COLOR));
}

}  // namespace Infrastructure
