/*
 * Brings analytics up in two steps that share the center through `ServiceLocator`. The boot task
 * builds the center from its content settings, waits for it to start and then registers it; the
 * installer later looks it up and fills it with aggregators. Content management must therefore be
 * up before the task, and the task finished before the installer.
 */
#include "game/app/tasks/AnalyticsBootTask.h"

#include "corvantis/services/ServiceLocator.h"
#include "generic/reflection/ReflectionExt.h"
#include "infrastructure/analytics/AnalyticsCenter.h"
#include "infrastructure/content/ContentManager.h"

using namespace Corvantis;
using namespace Infrastructure;

namespace Game {

Task<> AnalyticsBootTask::RunAsync(CancellationToken token) {
    _center = std::make_shared<AnalyticsCenter>(ContentManager::Get<AnalyticsSettings>());
    co_await _center->InitializeAsync(token);
    // Comes after the wait, so that a lookup cannot return a center that is still starting.
    ServiceLocator<AnalyticsCenter>::Register(_center);
}

void AnalyticsBootTask::Dispose() {
    ServiceLocator<AnalyticsCenter>::UnRegister(_center.get());
    _center->Dispose();
}

void AnalyticsInstaller::Install() {
    AnalyticsCenter* center = ServiceLocator<AnalyticsCenter>::Instance();
    if (!center) throw Exception("Not found AnalyticsCenter!");
    if (!center->Active()) return;

    for (const TypeInfo* type : Generic::ReflectionExt::GetAllTypes<AnalyticsAggregator>()) {
        // A null result means that the center did not take this type; the loop goes on with the
        // next.
        if (AnalyticsAggregator* aggregator = center->TryRegister(*type)) aggregator->Initialize();
    }
}

}  // namespace Game
