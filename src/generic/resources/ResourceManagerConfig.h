#pragma once

#include <memory>
#include <vector>

#include "generic/resources/AssetContainer.h"
#include "generic/resources/SampleResources.h"

namespace Generic::ResourceManagement {

/// Keeps assets and values in tables, so that other configs can name them by a small id. It loads and releases nothing.
struct ResourceManagerConfig final : Engine::Asset {
    AssetContainer assetContainer;
    /// The last ids handed out, for whoever adds to the tables.
    int previousGeneratedAssetId = 0;
    std::vector<std::unique_ptr<ResourceContainer>> resourceContainers;
    int previousGeneratedResourceId = 0;
    FieldReference<ITest> test;

    /// Null when none is registered.
    [[nodiscard]] static const ResourceManagerConfig* Instance();

    /// Registers it over any other, and builds the id maps from it.
    void Initialize() const;
    /// The maps stay until the next `Initialize`.
    void DeInitialize() const;

    REFLECT(ResourceManagerConfig, (Engine::Asset), assetContainer, previousGeneratedAssetId, resourceContainers,
            previousGeneratedResourceId, test)
};

}  // namespace Generic::ResourceManagement
