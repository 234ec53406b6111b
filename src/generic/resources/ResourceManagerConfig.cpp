/*
 * Publishes the config through the service locator and has both kinds of container set themselves
 * up after it.
 */
#include "generic/resources/ResourceManagerConfig.h"

#include "corvantis/services/ServiceLocator.h"

namespace Generic::ResourceManagement {

using Locator = Corvantis::ServiceLocator<const ResourceManagerConfig>;

const ResourceManagerConfig* ResourceManagerConfig::Instance() {
    return Locator::Instance();
}

void ResourceManagerConfig::Initialize() const {
    // Must come first, because `ResourceContainer::InitializeVariables` fetches the config back
    // from the locator.
    Locator::Register(this);
    ResourceContainer::InitializeVariables();
    AssetContainer::InitializeVariables();
}

void ResourceManagerConfig::DeInitialize() const {
    Locator::UnRegister(this);
}

}  // namespace Generic::ResourceManagement
