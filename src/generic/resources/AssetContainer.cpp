/*
 * Publishes the configured asset table in static storage, where lookups by id or index read it.
 * `GetIndexById` publishes on demand; the other lookups rely on that having happened already.
 */
#include "generic/resources/AssetContainer.h"

#include <optional>

#include "corvantis/services/ServiceLocator.h"
#include "generic/resources/ResourceManagerConfig.h"

namespace Generic::ResourceManagement {
namespace {

struct PublishedAssets {
    std::optional<IdMap> ids;
    std::vector<const Engine::Asset*> assets;
};

}  // namespace

void AssetContainer::InitializeVariables() {
    const AssetContainer& table = Corvantis::ServiceLocator<const ResourceManagerConfig>::Require().assetContainer;
    auto& published = Static<PublishedAssets>();
    // `emplace` discards any earlier map, so publishing again does not meet its own ids as
    // repeats.
    published.ids.emplace().AddTable(table.ids);
    published.assets = table.assets;
}

void AssetContainer::LazyInitializeVariables() {
    if (!Static<PublishedAssets>().ids) InitializeVariables();
}

int AssetContainer::GetIndexById(int id) {
    LazyInitializeVariables();
    return IndexInMap(id);
}

int AssetContainer::IndexInMap(int id) {
    return Require(Static<PublishedAssets>().ids, "asset id map").IndexOf(id);
}

const std::vector<const Engine::Asset*>& AssetContainer::InitializedAssets() {
    // An empty vector until a table is published.
    return Static<PublishedAssets>().assets;
}

}  // namespace Generic::ResourceManagement
