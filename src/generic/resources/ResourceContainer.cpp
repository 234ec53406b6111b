/*
 * Keeps one id map shared by all resource tables and fills it from the registered config. Lookups
 * read only this map, so it must be built before the first of them.
 */
#include "generic/resources/ResourceContainer.h"

#include <optional>

#include "corvantis/services/ServiceLocator.h"
#include "generic/resources/ResourceManagerConfig.h"

namespace Generic::ResourceManagement {
namespace {

std::optional<IdMap>& SharedIds() {
    return Static<std::optional<IdMap>, ResourceContainer>();
}

}  // namespace

void ResourceContainer::InitializeVariables() {
    const auto& config = Corvantis::ServiceLocator<const ResourceManagerConfig>::Require();
    // Replaces any earlier map, so ids left from a former build do not count as repeated.
    IdMap& ids = SharedIds().emplace();
    for (const auto& table : config.resourceContainers) {
        ids.AddTable(Require(table, "resource table").ids);
        table->Initialize();
    }
}

void ResourceContainer::LazyInitializeVariables() {
    if (!SharedIds()) InitializeVariables();
}

int ResourceContainer::GetIndexById(int id) {
    return Require(SharedIds(), "resource id map").IndexOf(id);
}

}  // namespace Generic::ResourceManagement
