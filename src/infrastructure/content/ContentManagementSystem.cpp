/*
 * Takes the entry list from the configurer, has the entries file themselves in the registry, and
 * answers lookups from it. The getters here work on type-erased pointers, which the header's
 * templates cast back to `ContentEntry<T>`. The registry holds bare pointers, so the configurer
 * kept here is what keeps the entries valid.
 */
#include "infrastructure/content/ContentManagementSystem.h"

#include <fmt/format.h>

namespace Infrastructure {

ContentManagementSystem::ContentManagementSystem(std::shared_ptr<IContentConfigurer> configurer)
    : _configurer(std::move(configurer)) {}

Task<> ContentManagementSystem::InitializeAsync(CancellationToken token) {
    return _tasks.Bind(LoadAndRegister(std::move(token)));
}

// Later lookups find nothing, but the entries themselves are untouched, since the registry owns
// none.
void ContentManagementSystem::Dispose() {
    _registry = {};
    _tasks.Clear();
}

Task<> ContentManagementSystem::LoadAndRegister(CancellationToken token) {
    const ContentEntries entries = co_await Require(_configurer, "configurer").ConfigureAsync(token);
    // The order of this list becomes the order that `GetAll` shows.
    for (const IContentEntry* entry : entries) Require(entry, "content entry").Register(_registry);
}

const IContentEntry* ContentManagementSystem::GetSingleEntry(const std::type_info& type,
                                                             const std::string& typeName) const {
    if (const IContentEntry* entry = _registry.FindSingle(type)) return entry;
    throw KeyNotFoundException(fmt::format("Could not find single entry of type: [ {} ]", typeName));
}

const IContentEntry* ContentManagementSystem::GetEntry(const std::type_info& type, const std::string& typeName,
                                                       const std::string& id) const {
    if (const IContentEntry* entry = _registry.Find(type, id)) return entry;
    throw KeyNotFoundException(fmt::format("Could not find entry of type: [ {} ] with id: [ {} ] ", typeName, id));
}

}  // namespace Infrastructure
