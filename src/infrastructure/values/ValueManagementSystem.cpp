/*
 * Loads the entries through the configurer and builds the index by which the header's typed
 * lookups find a GUID. The values themselves go into the process-wide lists, one for each type.
 */
#include "infrastructure/values/ValueManagementSystem.h"

#include <fmt/format.h>

namespace Infrastructure {

ValueManagementSystem::ValueManagementSystem(std::shared_ptr<IConfigurer> configurer)
    : _configurer(std::move(configurer)) {}

Task<> ValueManagementSystem::InitializeAsync(CancellationToken token) {
    return _tasks.Bind(LoadAndFile(std::move(token)));
}

void ValueManagementSystem::ThrowNotFound(const std::string& typeName, Guid guid) {
    throw KeyNotFoundException(
        fmt::format("Could not find entry of type: [ {} ] with guid: [ {} ] ", typeName, guid.ToString()));
}

Task<> ValueManagementSystem::LoadAndFile(CancellationToken token) {
    const ValueEntries entries = co_await Require(_configurer, "configurer").GetValueEntries(token);
    // Only the index starts afresh, since the value lists keep growing: after 3 entries of a type,
    // a second load files its first at position 3.
    _guidToIndex.clear();
    for (const auto& entry : entries) Require(entry, "value entry").RegisterShortcut(_guidToIndex);
}

int ValueManagementSystem::IndexOf(Guid guid) const {
    const auto found = _guidToIndex.find(guid);
    // `NO_INDEX` fails the range check in `TryGet`, so an unknown GUID counts as not found.
    return found == _guidToIndex.end() ? NO_INDEX : found->second;
}

}  // namespace Infrastructure
