/*
 * Registers the resource config, a sample container and its two value types for reflection, after
 * the engine's scene types.
 */
#include "generic/resources/RegisterTypes.h"

#include "engine/scene/RegisterTypes.h"
#include "generic/resources/ResourceManagerConfig.h"
#include "runtime/reflection/TypeOf.h"

namespace Generic {

void RegisterResourceManagementTypes() {
    using namespace ResourceManagement;
    Engine::RegisterSceneTypes();
    TypeModule("Game").Add<ResourceManagerConfig, ResourceContainerOf<ITest>, Test, TestB>(
        "Generic.ResourceManagement");
}

}  // namespace Generic
