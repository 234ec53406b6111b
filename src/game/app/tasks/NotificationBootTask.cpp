/*
 * Creates the notification center on the Android platform and registers it, then lets the
 * installer fill it with schedulers. The installer finds the center through `ServiceLocator`, so
 * the boot task must have run. Each scheduler is paired with an overrider by type: the overrider
 * names the scheduler it serves and the platform it is meant for, and only those for the center's
 * platform are kept.
 */
#include "game/app/tasks/NotificationBootTask.h"

#include <unordered_map>

#include "corvantis/services/ServiceLocator.h"
#include "generic/reflection/ReflectionExt.h"
#include "infrastructure/content/ContentManager.h"
#include "infrastructure/notifications/AndroidNotificationPlatform.h"
#include "infrastructure/notifications/NotificationCenter.h"
#include "infrastructure/notifications/PlatformNotificationSchedulerOverrider.h"

using namespace Corvantis;
using namespace Infrastructure;

namespace Game {
namespace {

using Overrider = IPlatformNotificationSchedulerOverrider;

/// By the type of their scheduler. Of two for one scheduler the later counts.
auto CreateOverriders(std::type_index platformType) {
    std::unordered_map<std::type_index, std::unique_ptr<Overrider>> overriders;
    for (const TypeInfo* type : Generic::ReflectionExt::GetAllTypes<Overrider>()) {
        auto overrider = Generic::ReflectionExt::CreateInstance<Overrider>(*type);
        // Read before the move below, which leaves `overrider` empty.
        const std::type_index schedulerType = overrider->SchedulerType();
        if (overrider->PlatformType() == platformType) {
            overriders[schedulerType] = std::move(overrider);
        } else {
            // An overrider for another platform was created just to ask for its types, so it is
            // disposed at once.
            overrider->Dispose();
        }
    }
    return overriders;
}

}  // namespace

Task<> NotificationBootTask::RunAsync(CancellationToken) {
    _platform = std::make_shared<AndroidNotificationPlatform>();
    _center = std::make_shared<NotificationCenter>(ContentManager::Get<NotificationSettings>(), _platform);
    ServiceLocator<NotificationCenter>::Register(_center);
    return {};
}

void NotificationBootTask::Dispose() {
    _platform->Dispose();
    _center->Dispose();
}

void NotificationsInstaller::Install() {
    NotificationCenter* center = ServiceLocator<NotificationCenter>::Instance();
    if (!center) throw Exception("Not found NotificationCenter!");
    if (!center->Active()) return;

    auto overriders = CreateOverriders(center->PlatformType());
    for (const TypeInfo* type : Generic::ReflectionExt::GetAllTypes<NotificationScheduler>()) {
        // Indexing the map adds an empty entry for a scheduler without an overrider, so
        // `Initialize` then receives null. With an overrider for scheduler A alone, A gets it and
        // B gets null.
        if (auto* scheduler = center->TryRegisterScheduler(*type))
            scheduler->Initialize(std::move(overriders[*type->id]));
    }
}

}  // namespace Game
